#pragma once
#include <functional>
#include <string>
#include <utility>

#include "app/autopilot_drive.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "game/career/game_manager.h"
#include "game/career/level_selection.h"
#include "scenes/gameplay/level_builder.h"
#include "scenes/gameplay/level_layout.h"
#include "tests/scenes/semi_world.h"

namespace testing_support {

// "GamePlay" as the level list opens it, and a driver that plays a level's
// route with the truck's autopilot: the approach arrows, into the hitching
// bay (until the trailer is hitched), the delivery arrows and the parking
// point. The truck is driven there; nothing is moved by hand.
class GameplayWorld : public SemiWorld {
 public:
  // The level is chosen as the level list chooses it; saved data set before
  // the scene opens.
  void play(int level) {
    game::Level_Selection::SemiTruck = level;
    open("GamePlay");
  }
  int level() const { return game::Level_Selection::SemiTruck; }
  std::string prefix() const { return "Level" + std::to_string(level() + 1); }
  const scenes::LevelLayout& layout() const { return scenes::LevelLayouts::all().at(level()); }

  game::GameManager& manager() { return *game::GameManager::Instance; }
  engine::Entity& truck() { return get("SemiTruck"); }
  engine::Vehicle& vehicle() { return get<engine::Vehicle>("SemiTruck"); }
  engine::Trailer& trailer() { return get<engine::Trailer>("SemiTrailer"); }

  // Runs fn inside the next frame, as a button handler runs.
  void in_frame(std::function<void()> fn) {
    struct Once : engine::Behaviour {
      std::function<void()> fn;
      void on_update() override {
        if (auto f = std::exchange(fn, nullptr)) f();
      }
    };
    rt.scene().create("InFrame").add<Once>().fn = std::move(fn);
    frames(1);
  }

  // Drives to the entity; false when it is not reached within the time.
  bool drive_to(const std::string& name, double seconds = 90) {
    int limit = static_cast<int>(seconds * kPerSecond);
    for (int f = 0; f < limit; ++f) {
      if (app::autopilot_drive_to(rt, name, f == 0)) return true;
      frames(1);
    }
    return false;
  }
  // Drives into the hitching bay; stops stepping on the frame the trailer is hitched.
  // `each_frame` runs after every frame of the backing in.
  bool hitch(const std::function<void()>& each_frame = {}) {
    frames(2);  // the level shows its arrows on its second frame
    size_t arrows = layout().approach.size() + std::size(scenes::kTurnRound);
    for (size_t i = 0; i < arrows; ++i)
      if (!drive_to(prefix() + "ApproachArrow" + std::to_string(i + 1))) return false;
    engine::Entity& marker = get("TrailerMarker");
    vehicle().autopilot().drive_to(marker);
    vehicle().engage_autopilot(true);
    for (int f = 0; f < 60 * kPerSecond && !trailer().hitched(); ++f) {
      frames(1);
      if (each_frame) each_frame();
    }
    vehicle().engage_autopilot(false);
    return trailer().hitched();
  }
  // Drives the whole level and stops on the frame its finish is entered.
  bool drive_to_finish() {
    if (!hitch()) return false;
    for (size_t i = 0; i < layout().delivery.size(); ++i)
      if (!drive_to(prefix() + "DeliveryArrow" + std::to_string(i + 1))) return false;
    engine::Entity& finish = get(prefix() + "Finish");
    int limit = 60 * kPerSecond;
    bool first = true;
    for (int f = 0; f < limit && finish.shown(); ++f) {
      app::autopilot_drive_to(rt, prefix() + "ParkingPoint", first);
      first = false;
      frames(1);
    }
    vehicle().engage_autopilot(false);
    return !finish.shown();
  }
};

}  // namespace testing_support
