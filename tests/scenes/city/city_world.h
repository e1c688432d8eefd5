#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/city/control_button.h"
#include "game/city/player_script.h"
#include "game/class_values.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_missions_builder.h"
#include "scenes/scene_list.h"
#include "tests/support/test_world.h"

namespace testing_support {

// The real "city" scene, headless, on a fresh in-memory save, with the
// class-wide values of a program that has just started.
class CityWorld : public TestWorld {
 public:
  CityWorld() : TestWorld(scenes::scene_list()) { game::reset_class_values(); }
  ~CityWorld() { game::reset_class_values(); }

  void open(int mission, int car = 1) {
    game::MenuScene::LevelNo = mission;
    game::store::carNumber = car;
    rt.load_scene("city");
    frames(2);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  engine::Entity& get(const std::string& name) const {
    engine::Entity* e = rt.scene().find_any(name);
    if (!e) throw std::runtime_error("no entity '" + name + "'");
    return *e;
  }
  bool shown(const std::string& name) const { return get(name).shown(); }
  engine::Vehicle& truck() const {
    return *get("Truck" + std::to_string(game::store::carNumber)).get<engine::Vehicle>();
  }
  bool trailer_attached_shown = false;  // "TRAILER ATTACHED" as the hitch was made

  game::ControlButton& hud() const { return *get("HUD1").get<game::ControlButton>(); }

  // Drives the mission's route with the autopilot, answering the toll, fuel and
  // police stops as a player would; false if a leg is not reached in time.
  bool drive_route(int mission, std::string* where = nullptr) {
    const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
    for (size_t k = 1; k < m.route.size(); ++k) {
      for (const std::string& goal : leg_goals(mission, static_cast<int>(k)))
        if (!drive_to(goal, where)) return false;
      answer_stops();
    }
    return true;
  }

  // What the autopilot drives to on leg k of a mission: its route marker, or
  // on the hitch leg the arrows round in front of the trailer and then the
  // trailer itself, backed toward until it is coupled.
  static std::vector<std::string> leg_goals(int mission, int k) {
    const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
    if (k != scenes::hitch_leg(m)) return {scenes::route_marker(mission, k)};
    std::vector<std::string> out;
    for (int t = 1; t <= scenes::kTurnArrows; ++t) out.push_back(scenes::turn_arrow(mission, t));
    out.push_back("Mission" + std::to_string(mission) + "TrailerMarker");
    return out;
  }

  // The autopilot to a goal, done when it is there or the goal is gone
  // (hidden); false if it takes longer than two minutes.
  bool drive_to(const std::string& name, std::string* where = nullptr) {
    engine::Vehicle& v = truck();
    engine::Entity& goal = get(name);
    v.autopilot().drive_to(goal);
    v.engage_autopilot(true);
    int frames_left = 60 * 120;
    while (goal.shown() && !v.autopilot().arrived() && frames_left-- > 0) frames(1);
    v.autopilot().stop();
    v.engage_autopilot(false);
    // The trailer backed toward goes from the way once it is coupled, which
    // is said on screen; the coupling may take a moment after the truck is set.
    if (name.find("TrailerMarker") != std::string::npos)
      for (int f = 0; f < 180 && !trailer_attached_shown; ++f) {
        frames(1);
        trailer_attached_shown = shown("TrailerAttached");
      }
    if (frames_left <= 0) {
      if (where) {
        glm::vec3 p = v.entity().position(), g = goal.position();
        *where = "the way to " + name + ": the truck stands at " + std::to_string(p.x) + ", " +
                 std::to_string(p.z) + ", the goal at " + std::to_string(g.x) + ", " +
                 std::to_string(g.z);
      }
      return false;
    }
    return true;
  }

  void answer_stops() {
    seconds(1.2);
    if (shown("TollPanel")) hud().coinpnlbtn1();
    if (shown("FuelPanel")) hud().fuelpnlbtn1();
    while (game::PlayerScript::policemove || game::PlayerScript::policeTalk) frames(1);
    frames(2);
  }
};

}  // namespace testing_support
