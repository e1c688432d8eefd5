#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// A forklift's fork that moves towards its top or bottom marker while the up
// or the down button is held (and neither or both leave it still).
class LifterUpDown : public engine::Behaviour {
 public:
  bool up = false;
  bool down = false;
  float speed = 0.0f;  // units per second
  engine::Ref<engine::Entity> fork;
  engine::Ref<engine::Entity> targetUp;
  engine::Ref<engine::Entity> targetDown;

  void on_start() override;
  void on_update() override;

  void LifterUpPress();
  void LifterDownPress();
  void LifterUpRelease();
  void LifterDownRelease();
};

}  // namespace game
