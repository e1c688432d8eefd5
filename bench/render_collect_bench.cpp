#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/city_drive.h"

#include "engine/device/quality_level.h"
#include "engine/engine_services.h"
#include "engine/render/camera.h"
#include "engine/render/gl/scene_collector.h"
#include "engine/render/gl/scene_view.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/runtime/runtime.h"
#include "engine/store/store.h"
#include "engine/window/game_window.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

namespace {

// The GL context the collector uploads into; the benchmark is skipped without one.
std::unique_ptr<engine::GameWindow> offscreen_window(benchmark::State& state) {
  engine::WindowSettings ws;
  ws.offscreen = true;
  std::string error;
  auto window = engine::GameWindow::open(ws, &error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

// What the rendered frame spends gathering its draws (cameras, lights, mesh
// renderers, their matrices and materials) from a scene of 100 shown boxes
// and, with the argument, 10 000 hidden entities with renderers of their own.
// The hidden ones should cost next to nothing: the scene lists what is shown.
void BM_RenderCollectWithHiddenEntities(benchmark::State& state) {
  auto window = offscreen_window(state);
  if (!window) return;
  const auto hidden = static_cast<int>(state.range(0));
  engine::Runtime rt({{"bench", [&](engine::Scene& s) {
                         s.create("Camera").add<engine::Camera>();
                         auto paint = std::make_shared<engine::Material>("paint", glm::vec4(1));
                         for (int i = 0; i < 100; ++i) {
                           auto& e = s.create("box");
                           e.set_local_position({i % 10, 0, 5 + i / 10});
                           e.add<engine::MeshRenderer>(engine::Primitive::box, paint);
                         }
                         for (int i = 0; i < hidden; ++i) {
                           auto& e = s.create("hidden");
                           e.add<engine::MeshRenderer>(engine::Primitive::box, paint);
                           e.set_shown(false);
                         }
                       }}});
  engine::install_engine_services(rt, 1280, 720);
  rt.load_scene(0);
  rt.step(1.0 / 60);
  const engine::Render& render = rt.service<engine::Render>();
  const engine::QualityLevel& q = engine::QualityLevel::table()[3];
  engine::SceneCollector collector;
  engine::SceneView view;
  for (auto _ : state) {
    collector.collect(render, q, {1280, 720}, view);
    benchmark::DoNotOptimize(view.draws.data());
  }
  state.counters["draws"] = static_cast<double>(view.draws.size());
}
BENCHMARK(BM_RenderCollectWithHiddenEntities)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The gathering of a drawn "city" frame while its first mission is driven by
// autopilot among the traffic: only the gathering is timed, each after a
// frame of play has moved the truck, the trailer and the cars. Counted: the
// draws gathered, the renderers whose bounds were tested (the rest passed
// over by cell), those shown, and the grid's own memory.
void BM_RenderCollectCity(benchmark::State& state) {
  auto window = offscreen_window(state);
  if (!window) return;
  engine::Runtime rt{scenes::scene_list()};
  auto store = engine::Store::in_memory();
  rt.add_system(*store);
  rt.own(std::move(store));
  engine::install_engine_services(rt, 1280, 720);
  game::reset_class_values();
  game::MenuScene::LevelNo = 0;
  rt.load_scene("city");
  rt.step(1.0 / 60);
  if (std::string e = bench::drive_city_mission(rt, 0); !e.empty()) {
    state.SkipWithError(e.c_str());
    return;
  }
  const engine::Render& render = rt.service<engine::Render>();
  const engine::QualityLevel& q = engine::QualityLevel::table()[3];
  engine::SceneCollector collector;
  engine::SceneView view;
  collector.collect(render, q, {1280, 720}, view);  // textures uploaded before timing
  for (auto _ : state) {
    rt.step(1.0 / 60);
    auto t = std::chrono::steady_clock::now();
    collector.collect(render, q, {1280, 720}, view);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
    benchmark::DoNotOptimize(view.draws.data());
  }
  state.counters["draws"] = static_cast<double>(view.draws.size());
  state.counters["renderers_tested"] = static_cast<double>(collector.tested());
  state.counters["renderers_shown"] = static_cast<double>(render.renderers().size());
  state.counters["grid_kb"] = static_cast<double>(render.mesh_grid().bytes()) / 1024.0;
  game::reset_class_values();
}
BENCHMARK(BM_RenderCollectCity)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
