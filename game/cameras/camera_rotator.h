#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Turns a camera pivot about its own vertical axis at a steady rate.
class camerarotator : public engine::Behaviour {
 public:
  float speed = 0.0f;  // degrees per second

  void on_update() override;
};

}  // namespace game
