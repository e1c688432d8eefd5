#pragma once
#include "engine/audio/clip.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// An AI vehicle on a path follower that yields to the player's truck: it stops
// when the truck reaches its volume or touches it, its wheels stop spinning,
// and it drives on 6.5 s after each time the truck leaves (each exit waits on
// its own, even if the truck came back meanwhile).
class TrafficControl : public engine::Behaviour {
 public:
  static constexpr double kResumeAfter = 6.5;

  engine::ClipPtr Collect;                           // played once as it stops
  engine::List<engine::Ref<engine::Entity>> Wheels;  // at least 4, each with a Rotate

  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;
  void on_collision_enter(engine::Entity& other) override;
  void on_collision_exit(engine::Entity& other) override;
  void Stoping();

 private:
  void halt();
  void spin(bool on, int count);
  engine::Routine Resume(bool every_wheel);
};

}  // namespace game
