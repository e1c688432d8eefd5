#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace {

// A menu-like canvas: 50 panels in a grid, each with a picture, a caption and
// 9 buttons (each a picture and a label): 50 × 11 + 450 labels ≈ 1000 elements,
// about 500 of which take the pointer.
struct Menu {
  engine::Runtime rt;
  engine::Input& input = engine::Input::install(rt);
  engine::Canvas& canvas = engine::Canvas::install(rt);
  int clicks = 0;

  Menu() {
    rt.add_scene({"Menu", [this](engine::Scene& sc) { build(sc); }});
    rt.load_scene(0);
    rt.step(1.0 / 60);
  }
  void build(engine::Scene& sc) {
    engine::Entity& root = engine::CanvasRoot::create(sc, "Canvas");
    for (int p = 0; p < 50; ++p) {
      engine::Entity& panel = sc.create("Panel" + std::to_string(p), &root);
      panel.add<engine::Rect>().place({0, 0}, {(p % 10) * 192.0f, (p / 10) * 216.0f}, {190, 214});
      panel.add<engine::Image>("panel");
      panel.add<engine::Group>().set_opacity(0.9f);
      sc.create("Caption", &panel).add<engine::Label>("Level");
      for (int b = 0; b < 9; ++b) {
        engine::Entity& btn = sc.create("Button" + std::to_string(b), &panel);
        btn.add<engine::Rect>().place({0, 0}, {(b % 3) * 62.0f, (b / 3) * 70.0f}, {60, 60});
        btn.add<engine::Image>("button");
        btn.add<engine::Button>().on_click([this] { ++clicks; });
        engine::Entity& text = sc.create("Text", &btn);
        text.add<engine::Rect>().fill_parent();
        text.add<engine::Label>(std::to_string(b));
      }
    }
  }
};

void BM_HitTest(benchmark::State& state) {
  Menu m;
  float x = 0;
  for (auto _ : state) {
    x = x > 1900 ? 3 : x + 37;
    benchmark::DoNotOptimize(m.canvas.hit_test({x, 500 + x * 0.2f}));
  }
}
BENCHMARK(BM_HitTest);

// A tap on a button: the frame of the press and the frame of the release,
// with the rest of those frames' work (an otherwise idle scene) included.
void BM_TapTwoFrames(benchmark::State& state) {
  Menu m;
  for (auto _ : state) {
    m.input.touch_begin(1, {1000, 540});
    m.rt.step(1.0 / 60);
    m.input.touch_end(1);
    m.rt.step(1.0 / 60);
  }
  if (m.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap was lost");
}
BENCHMARK(BM_TapTwoFrames);

void BM_DrawList(benchmark::State& state) {
  Menu m;
  size_t n = 0;
  for (auto _ : state) {
    n = 0;
    m.canvas.walk([&](const engine::DrawItem& d) { n += d.image != nullptr; });
    benchmark::DoNotOptimize(n);
  }
  state.counters["drawn"] = static_cast<double>(n);
}
BENCHMARK(BM_DrawList);

}  // namespace
