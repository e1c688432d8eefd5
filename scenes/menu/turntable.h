#pragma once
#include "engine/runtime/behaviour.h"

namespace scenes {

// Turns its entity slowly about the vertical, so the truck on show is seen
// from every side.
class Turntable : public engine::Behaviour {
 public:
  float degrees_per_second = 9.0f;
  void on_update() override;
};

}  // namespace scenes
