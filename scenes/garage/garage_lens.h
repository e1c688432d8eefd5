#pragma once
#include "engine/runtime/behaviour.h"

namespace scenes {

// The garage camera's lens follows the screen: a wider view in portrait, so
// the truck still fits across a narrow screen.
class GarageLens : public engine::Behaviour {
 public:
  float landscape_fov = 40.0f;
  float portrait_fov = 68.0f;

  void on_update() override;
};

}  // namespace scenes
