#pragma once
#include "engine/anim/anim_controller.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// A character (the station porter) walking its waypoints and playing a
// luggage sequence when the scene calls Bag_Process.
class PoliceMen : public engine::Behaviour {
 public:
  static PoliceMen* _instance;  // the first PoliceMen that started

  float Distance = 0.0f;                              // arrival radius around a waypoint
  engine::List<engine::Ref<engine::Entity>> MoveToW;  // the waypoints, walked in order
  float speed = 0.0f;                                 // units per second
  int count = 0;                                      // the current waypoint
  engine::Ref<engine::AnimController> anim;           // its own, taken when the script starts
  engine::List<engine::Ref<engine::Entity>> look;     // what to face on arrival; the last is used
  engine::Ref<engine::Entity> Bag;

  void on_start() override;
  void on_update() override;
  void on_destroyed() override;

  void Bag_Process();
  void Passenger_Walk();

 private:
  engine::Routine Luggage();
  float distance() const;
};

}  // namespace game
