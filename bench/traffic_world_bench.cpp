#include <benchmark/benchmark.h>

#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/pictures/game_pictures.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"
#include "scenes/traffic/trafficmode1.h"

namespace {

struct TrafficRuntime {
  engine::Runtime rt{{}};
  explicit TrafficRuntime(int level) {
    game::reset_class_values();
    game::MenuScene::trafiiclevel = level;
    // The game's pictures and sounds, as its scene list registers them.
    static const bool content = [] {
      scenes::add_game_pictures();
      scenes::SoundBank::add_to_stock();
      return true;
    }();
    (void)content;
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    rt.add_scene({"trafficmode1", scenes::build_trafficmode1});
    // The files are read once a run, as the game reads them.
    scenes::TrafficCity::game();
    scenes::TrafficLayouts::game();
  }
};

// Loading the traffic mode: the city, its ten levels (one shown), the five
// trucks and the HUD, and the first frame.
void BM_LoadTrafficMode(benchmark::State& state) {
  TrafficRuntime t(0);
  for (auto _ : state) {
    t.rt.load_scene(0);
    t.rt.step(1.0 / 60);
  }
  state.counters["entities"] = static_cast<double>(t.rt.scene().entities().size());
}
BENCHMARK(BM_LoadTrafficMode)->Unit(benchmark::kMillisecond);

// One frame of game logic of the busiest traffic level (the last: 80
// vehicles), the trains running, the truck standing at its start (no drawing).
void BM_TrafficModeFrame(benchmark::State& state) {
  TrafficRuntime t(9);
  t.rt.load_scene(0);
  t.rt.step(1.0 / 60);
  for (auto _ : state) t.rt.step(1.0 / 60);
}
BENCHMARK(BM_TrafficModeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
