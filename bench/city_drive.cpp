#include "bench/city_drive.h"

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "game/city/control_button.h"
#include "scenes/city/city_data.h"

namespace bench {

std::string drive_city_mission(engine::Runtime& rt, int mission) {
  constexpr double kFrame = 1.0 / 60;
  engine::Scene& scene = rt.scene();
  engine::Entity* hud = scene.find_any("HUD1");
  if (!hud || !hud->get<game::ControlButton>()) return "no driving screen";
  hud->get<game::ControlButton>()->ButtonFunction("EngineStart");
  for (int f = 0; f < 30; ++f) rt.step(kFrame);
  engine::Entity* truck_entity = scene.find_any("Truck1");
  auto* truck = truck_entity ? truck_entity->get<engine::Vehicle>() : nullptr;
  if (!truck) return "no truck";
  const auto& route = scenes::CityMissions::game().missions.at(static_cast<size_t>(mission)).route;
  // Up to the hitch.
  for (size_t k = 1; k <= 5 && k < route.size(); ++k) {
    truck->autopilot().drive_to(glm::vec3(route[k].x, 0, route[k].y));
    truck->engage_autopilot(true);
    for (int f = 0; f < 60 * 60 && !truck->autopilot().arrived(); ++f) rt.step(kFrame);
  }
  for (int f = 0; f < 120; ++f) rt.step(kFrame);
  engine::Entity* trailer = scene.find_any("Trailer" + std::to_string(mission));
  if (!trailer || !trailer->get<engine::Trailer>() || !trailer->get<engine::Trailer>()->hitched())
    return "the trailer was not hitched";
  truck->autopilot().follow({{150, 0, -450}, {150, 0, -300}, {-150, 0, -300}, {-150, 0, -450}},
                            true);
  truck->engage_autopilot(true);
  return "";
}

}  // namespace bench
