#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace scenes {

// The garage camera's lens follows the screen: a wider view in portrait, so
// the truck still fits across a narrow screen. Near the `close_up` station
// (the cab, seen from the seat) it widens further, so the whole cab shows.
class GarageLens : public engine::Behaviour {
 public:
  float landscape_fov = 40.0f;
  float portrait_fov = 68.0f;
  engine::Ref<engine::Entity> close_up;  // none: the lens never widens
  float close_up_widening = 1.9f;        // the field of view times this there
  float close_up_reach = 3.0f;           // from this far off it widens gradually

  void on_update() override;
};

}  // namespace scenes
