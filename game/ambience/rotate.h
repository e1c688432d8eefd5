#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Turns its object about its own X axis by a fixed step every frame, so the
// spin follows the frame rate (a blur-fast wheel or fan).
class Rotate : public engine::Behaviour {
 public:
  static constexpr float kStep = -60.0f;  // degrees per frame

  void on_update() override;
};

}  // namespace game
