#pragma once
#include "engine/anim/anim_controller.h"
#include "engine/runtime/behaviour.h"

namespace game {

// The officer of a police stop: follows the stop's phases (PlayerScript's
// class-wide flags) every frame with his animation flags and his facing. He
// is only turned here; his walk carries him.
class policeman : public engine::Behaviour {
 public:
  engine::Ref<engine::AnimController> Police;  // taken from Character when the script starts
  engine::Ref<engine::Entity> Character;       // the officer's model

  void on_start() override;
  void on_update() override;
};

}  // namespace game
