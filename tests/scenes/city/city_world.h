#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
  game::ControlButton& hud() const { return *get("HUD1").get<game::ControlButton>(); }

  // Drives the mission's route with the autopilot, answering the toll, fuel and
  // police stops as a player would; false if a leg is not reached in time.
  bool drive_route(int mission, std::string* where = nullptr) {
    const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
    engine::Vehicle& v = truck();
    for (size_t k = 1; k < m.route.size(); ++k) {
      engine::Entity& goal = get(scenes::route_marker(mission, static_cast<int>(k)));
      v.autopilot().drive_to(goal);
      v.engage_autopilot(true);
      int frames_left = 60 * 120;
      while (!v.autopilot().arrived() && frames_left-- > 0) frames(1);
      v.autopilot().stop();
      v.engage_autopilot(false);
      if (frames_left <= 0) {
        if (where) *where = "leg " + std::to_string(k) + " to " + goal.name();
        return false;
      }
      answer_stops();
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
