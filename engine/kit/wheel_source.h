#pragma once
#include <glm/glm.hpp>

#include "engine/kit/control_source.h"

namespace engine {

// The on-screen steering wheel: a finger turns it by dragging round its
// centre; let go, it spins back to straight. Fills the steering only.
class WheelSource : public ControlSource {
 public:
  glm::vec2 centre{0.0f};       // screen pixels, origin bottom left
  float lock_degrees = 270.0f;  // wheel turn for full lock either way
  float return_speed = 540.0f;  // degrees per second once released
  float dead_radius = 8.0f;     // pixels: too near the centre to tell a direction

  void press(glm::vec2 point);
  void drag(glm::vec2 point);
  void release();
  bool held() const { return held_; }
  // The wheel's turn, degrees, positive clockwise (to the right); for drawing it.
  float angle() const { return angle_; }
  void fill(VehicleControls& out, const DriveContext& ctx) override;

 private:
  bool held_ = false;
  bool has_last_ = false;
  float last_ = 0.0f;  // pointer angle about the centre at the last event
  float angle_ = 0.0f;
};

}  // namespace engine
