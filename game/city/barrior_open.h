#pragma once
#include "engine/anim/anim_controller.h"
#include "engine/runtime/behaviour.h"

namespace game {

// A gate that stands open while the player's truck or its trailer is in its
// volume: a collider counts by the tag "Player" or "Trailer", or by lying on
// the physics layer "Player".
class BarriorOpen : public engine::Behaviour {
 public:
  engine::Ref<engine::AnimController> door;  // the gate

  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;

 private:
  bool counts(const engine::Entity& other) const;
};

}  // namespace game
