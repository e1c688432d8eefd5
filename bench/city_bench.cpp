#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/engine_services.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/city/control_button.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "scenes/city/city_data.h"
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
// the HUD, one mission shown) up to its first frame, as a replay does.
void BM_OpenCity(benchmark::State& state) {
  City c;
  c.open(0);
  for (auto _ : state) c.open(0);
}
BENCHMARK(BM_OpenCity)->Unit(benchmark::kMillisecond);

// One frame of game logic (physics, truck and trailer, the mission scripts,
// both HUDs, the fuel gauge, the traffic, the minimap; no drawing) while the
// truck pulls the first mission's trailer along its route.
void BM_CityDrivingFrame(benchmark::State& state) {
  City c;
  c.open(0);
  engine::Scene& scene = c.rt.scene();
  scene.find_any("HUD1")->get<game::ControlButton>()->ButtonFunction("EngineStart");
  for (int f = 0; f < 30; ++f) c.rt.step(kFrame);
  auto* truck = scene.find_any("Truck1")->get<engine::Vehicle>();
  const auto& route = scenes::CityMissions::game().missions[0].route;
  // Up to the hitch.
  for (size_t k = 1; k <= 5; ++k) {
    truck->autopilot().drive_to(glm::vec3(route[k].x, 0, route[k].y));
    truck->engage_autopilot(true);
    for (int f = 0; f < 60 * 60 && !truck->autopilot().arrived(); ++f) c.rt.step(kFrame);
  }
  for (int f = 0; f < 120; ++f) c.rt.step(kFrame);
  if (!scene.find_any("Trailer0")->get<engine::Trailer>()->hitched())
    state.SkipWithError("the trailer was not hitched");
  // Then round a loop of avenues and streets with it, for as long as it takes.
  truck->autopilot().follow({{150, 0, -450}, {150, 0, -300}, {-150, 0, -300}, {-150, 0, -450}},
                            true);
  truck->engage_autopilot(true);
  for (auto _ : state) c.rt.step(kFrame);
}
BENCHMARK(BM_CityDrivingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
