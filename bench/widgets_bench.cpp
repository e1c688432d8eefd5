/*
 * Measures whole frames of scenes filled with one kind of game script. The first three benchmarks
 * hand a scene builder to run(), which sets up a runtime, steps it once and then times further
 * steps; the swipe list sets up its own runtime in the same way, with a single list. Loading and
 * the first step stay outside the timed loop, so the figures show steady frames and not start-up
 * work.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/engine_services.h"
#include "engine/render/light.h"
#include "engine/render/render.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_bar.h"
#include "game/ambience/day_night_controller.h"
#include "game/cameras/orbit_camera_script.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/ui/swipe.h"

namespace {

// Frames of a scene with many copies of one script: the frame's cost over the
// runtime's own (see runtime_bench) is the scripts' per-frame work.
constexpr int kCopies = 1000;

// The builder runs within the runtime's scene loading, not here. Items processed count script
// updates, kCopies a frame: at 2 ms a frame the report reads 500,000 items a second. A builder
// must therefore create exactly kCopies scripts for that rate to be right.
void run(benchmark::State& state, std::function<void(engine::Scene&)> build,
         std::function<void(engine::Scene&)> started = {}) {
  engine::Runtime rt({{"bench", std::move(build)}});
  engine::install_engine_services(rt);
  rt.load_scene(0);
  rt.step(1.0 / 60);
  // Runs after the first step, for state that can only be set on scripts already in the scene; an
  // empty function is skipped.
  if (started) started(rt.scene());
  for (auto _ : state) rt.step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * kCopies);
}

void BM_OrbitCameras(benchmark::State& state) {
  run(state, [](engine::Scene& s) {
    engine::Entity& truck = s.create("truck");
    // The cameras share one target, and nothing in this scene moves it, so the cost is that of
    // following a truck at rest.
    for (int i = 0; i < kCopies; ++i) s.create("cam").add<game::CameraScript>().target = truck;
  });
}
BENCHMARK(BM_OrbitCameras);

void BM_Turntables(benchmark::State& state) {
  run(state, [](engine::Scene& s) {
    for (int i = 0; i < kCopies; ++i) s.create("stand").add<game::camerascript>();
  });
}
BENCHMARK(BM_Turntables);

void BM_DayNightCycles(benchmark::State& state) {
  run(
      state,
      [](engine::Scene& s) {
        auto day = engine::SkyMaterial::day(), night = engine::SkyMaterial::night();
        s.runtime().service<engine::Render>().set_sky(day);
        engine::Light& sun = s.create("sun").add<engine::Light>();
        // The controllers are given the same sun and the same pair of skies, so adding copies adds
        // scripts but no lights or materials.
        for (int i = 0; i < kCopies; ++i) {
          auto& d = s.create("day").add<game::DayNightController>();
          d.sun = sun;
          d.sky = {day, night};
          d.currentTimeOfDay = 0.5f;
        }
      },
      [](engine::Scene& s) {
        // Let every day run: they start held.
        for (auto& e : s.entities())
          if (auto* d = e->get<game::DayNightController>()) d->Staycall();
      });
}
BENCHMARK(BM_DayNightCycles);

// One snap list rebuilds its positions and repaints every item each frame;
// the list is the longest a menu would hold.
void BM_SwipeListOf30(benchmark::State& state) {
  engine::Runtime rt({{"bench", [](engine::Scene& s) {
                         engine::Entity& root = engine::CanvasRoot::create(s, "Canvas");
                         engine::Entity& items = s.create("Levels", &root);
                         items.add<engine::Rect>();
                         engine::Entity& dots = s.create("Dots", &root);
                         dots.add<engine::Rect>();
                         for (int i = 0; i < 30; ++i) {
                           engine::Entity& it = s.create("L", &items);
                           it.add<engine::Rect>();
                           it.add<engine::Image>();
                           it.add<engine::Button>();
                           engine::Entity& d = s.create("D", &dots);
                           d.add<engine::Rect>();
                           d.add<engine::Image>();
                         }
                         engine::Entity& bar = s.create("Bar", &root);
                         bar.add<engine::Rect>();
                         bar.add<engine::ScrollBar>();
                         // Added once the items, dots and bar exist, since it is handed the last
                         // two below and sits on the parent of the items.
                         auto& sw = items.add<game::swipe>();
                         sw.colors = {glm::vec4(0.5f), glm::vec4(1.0f)};
                         sw.scrollbar = bar;
                         sw.imageContent = dots;
                       }}});
  engine::install_engine_services(rt);
  rt.load_scene(0);
  rt.step(1.0 / 60);
  // No item count here: the time reported is for a whole frame with one list of 30.
  for (auto _ : state) rt.step(1.0 / 60);
}
BENCHMARK(BM_SwipeListOf30);

}  // namespace
