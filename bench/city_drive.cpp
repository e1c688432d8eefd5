/*
 * Steps the runtime through stages that each build on the last: engine on, route markers, turn
 * arrows, trailer marker, hitch check. A missing entity ends the run at once with a short message.
 * The closing loop is only set going here, so it advances with the caller's own steps.
 */
#include "bench/city_drive.h"

#include <string>
#include <vector>

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "game/city/control_button.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_missions_builder.h"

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
  // A mission outside the list, negative included, throws std::out_of_range here instead of
  // returning a message.
  const auto& m = scenes::CityMissions::game().missions.at(static_cast<size_t>(mission));
  const int hitch = scenes::hitch_leg(m);
  auto drive = [&](engine::Entity& goal) {
    truck->autopilot().drive_to(goal);
    truck->engage_autopilot(true);
    // At most 3600 frames, 60 simulated seconds, per goal; a goal that gets hidden also ends the
    // leg. Running out of time is not reported here, so the hitch check below has to catch it.
    for (int f = 0; f < 60 * 60 && goal.shown() && !truck->autopilot().arrived(); ++f)
      rt.step(kFrame);
  };
  // Up to the trailer's street, round in front of it, and back under its nose.
  std::vector<std::string> goals;
  // Stops short of the hitch leg: with hitch 3, markers 1 and 2.
  for (int k = 1; k < hitch; ++k) goals.push_back(scenes::route_marker(mission, k));
  for (int t = 1; t <= scenes::kTurnArrows; ++t) goals.push_back(scenes::turn_arrow(mission, t));
  goals.push_back("Mission" + std::to_string(mission) + "TrailerMarker");
  for (const std::string& name : goals) {
    engine::Entity* goal = scene.find_any(name);
    if (!goal) return "no " + name;
    drive(*goal);
  }
  // Two simulated seconds for the coupling before it is checked.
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
