#pragma once
#include <glm/glm.hpp>

#include "engine/kit/control_source.h"

namespace engine {

// Steering by tilting the device like a wheel. The device layer passes the
// accelerometer's gravity in screen axes (x right, y up, z out of the screen);
// a desktop has none, so the pointer's place across the screen stands in
// (-1 left edge ... 1 right edge). Fills the steering only.
class TiltSource : public ControlSource {
 public:
  float full_tilt_degrees = 30.0f;  // tilt for full lock
  float dead_zone_degrees = 2.0f;   // a hand is never quite level
  float smoothing = 10.0f;          // per second; shakes of the hand are filtered out

  void set_gravity(glm::vec3 g);
  void set_pointer(float x);
  bool has_accelerometer() const { return accelerometer_; }
  // The tilt now, degrees, positive to the right (clockwise as the player sees it).
  float tilt_degrees() const;
  void fill(VehicleControls& out, const DriveContext& ctx) override;

 private:
  bool accelerometer_ = false;
  glm::vec3 gravity_{0.0f, -1.0f, 0.0f};
  float pointer_ = 0.0f;
  float steer_ = 0.0f;
};

}  // namespace engine
