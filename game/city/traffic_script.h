#pragma once
#include "engine/anim/anim_controller.h"
#include "engine/runtime/behaviour.h"

namespace game {

// On a traffic vehicle: opens the toll barrier of a zone it waits in, without
// paying, and closes it when it leaves (two vehicles in a lane share the arm,
// so the first to leave closes it).
class trafficScript : public engine::Behaviour {
 public:
  engine::Ref<engine::AnimController> barrier;  // the barrier of the zone it is in
  bool coins = false;                           // opened for this stay

  void on_trigger_stay(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;
};

}  // namespace game
