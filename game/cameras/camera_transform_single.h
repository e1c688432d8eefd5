#pragma once
#include <cstdint>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// A camera that takes over a target's facing and, when something on
// collisionMask stands between target2 and the camera, slides in front of it.
// Where the camera stands otherwise (a child of the vehicle, say) is the
// scene's business: with nothing in the way it is not moved.
class CameraTransformSingle : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> target;   // whose facing the camera takes
  engine::Ref<engine::Entity> target2;  // where the obstacle test looks from
  float collisionOffset = 0.2f;
  uint32_t collisionMask = 0;

  // Share of the gap closed per second, both for the slide and the facing.
  static constexpr float kRate = 3.0f;

  void on_update() override;
};

}  // namespace game
