#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Spins its object (a wheel) about any of its own axes at a steady rate.
class wheelrotator : public engine::Behaviour {
 public:
  float speed = 0.0f;  // degrees per second
  bool x = false;
  bool y = false;
  bool z = false;

  void on_update() override;
};

}  // namespace game
