#pragma once
#include "engine/anim/anim_controller.h"
#include "engine/runtime/behaviour.h"

namespace game {

// A guard who salutes once the mission's gate has opened (PlayerScript::Move),
// and keeps saluting.
class move : public engine::Behaviour {
 public:
  engine::Ref<engine::AnimController> Char;  // taken from Character when the script starts
  engine::Ref<engine::Entity> Character;     // the character that salutes

  void on_start() override;
  void on_update() override;
};

}  // namespace game
