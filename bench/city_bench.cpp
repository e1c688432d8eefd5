#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/city_drive.h"
#include "engine/engine_services.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "scenes/scene_list.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct City {
  engine::Runtime rt{scenes::scene_list()};
  City() {
    auto store = engine::Store::in_memory();
    rt.add_system(*store);
    rt.own(std::move(store));
    engine::install_engine_services(rt);
    game::reset_class_values();
  }
  ~City() { game::reset_class_values(); }
  void open(int mission) {
    game::MenuScene::LevelNo = mission;
    rt.load_scene("city");
    rt.step(kFrame);
  }
};

// Building "city" (the city, all thirty mission layouts, the five trucks and
// the HUD, one mission shown) up to its first frame, as a replay does: the
// first mission with its third of the traffic, and mission 20 with all of it.
void BM_OpenCity(benchmark::State& state) {
  int mission = static_cast<int>(state.range(0));
  City c;
  c.open(mission);
  for (auto _ : state) c.open(mission);
}
BENCHMARK(BM_OpenCity)->Arg(0)->Arg(19)->Unit(benchmark::kMillisecond);

// One frame of game logic (physics, truck and trailer, the mission scripts,
// both HUDs, the fuel gauge, the traffic, the minimap; no drawing) while the
// truck pulls the mission's trailer along: the first mission's, among its
// third of the traffic, and mission 20's, among all of it.
void BM_CityDrivingFrame(benchmark::State& state) {
  int mission = static_cast<int>(state.range(0));
  City c;
  c.open(mission);
  if (std::string error = bench::drive_city_mission(c.rt, mission); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) c.rt.step(kFrame);
  // What a frame reaches (reads the world transform of) against what is shown and built.
  size_t shown = 0;
  for (const auto& e : c.rt.scene().entities()) shown += e->shown();
  state.counters["entities_reached"] = static_cast<double>(c.rt.scene().visited());
  state.counters["entities_shown"] = static_cast<double>(shown);
  state.counters["entities"] = static_cast<double>(c.rt.scene().entities().size());
}
BENCHMARK(BM_CityDrivingFrame)->Arg(0)->Arg(19)->Unit(benchmark::kMicrosecond);

}  // namespace
