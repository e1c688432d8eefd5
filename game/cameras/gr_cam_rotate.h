#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Turns a camera pivot about its own vertical axis by a fixed step every
// frame (not per second: the spin follows the frame rate).
class GRCamRotate : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.3f;  // degrees per frame

  void on_update() override;
};

}  // namespace game
