#pragma once
#include <cstdint>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Rect;
}

namespace game {

// A camera circling a target at a fixed height. One finger (or the mouse)
// turns it, optionally only inside an on-screen drag area; the view follows
// smoothly and, after half a second without a drag, swings back behind the
// target's heading. "X" is the horizontal angle, "Y" the vertical one.
//
// Two fingers pinch the orbit radius between minDistance and maxDistance, and
// when occlusionLayers is set the camera is pulled in front of whatever on
// those layers stands between it and the target, so the truck stays in view.
class CameraScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> target;
  engine::Ref<engine::Rect> dragArea;  // optional
  float rotationSpeed = 1.0f;
  float height = 2.0f;
  float distance = 5.0f;
  float minDistance = 2.0f;
  float maxDistance = 10.0f;
  float pinchSpeed = 0.1f;
  float minYLimit = -60.0f;
  float maxYLimit = 60.0f;
  float currentRotationX = 0.0f;
  float currentRotationY = 0.0f;
  float smoothRotationSpeed = 5.0f;
  float targetRotationX = 0.0f;
  float targetRotationY = 0.0f;
  float collisionOffset = 0.2f;
  float realignSpeed = 2.0f;
  float noDragThreshold = 0.5f;
  uint32_t occlusionLayers = 0;
  float noDragTimer = 0.0f;

  // The vertical angle the swing back returns to.
  static constexpr float kRestingRotationY = 10.0f;

  void on_update() override;
  void HandleRotation();
  void RealignCameraToBack();
  void ApplyCameraRotation();

 private:
  void drag(float dx, float dy);
  bool inside_area(glm::vec2 screen_point) const;
  // The orbit radius left after pulling in front of an obstacle.
  float unblocked_radius(glm::vec3 look_point, glm::vec3 outward, float radius);
};

}  // namespace game
