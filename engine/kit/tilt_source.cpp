#include "engine/kit/tilt_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TiltSource::set_gravity(glm::vec3 g) {
  // A reading of nothing (a sensor not yet awake) says nothing about the tilt.
  if (!(glm::length(glm::vec2(g.x, g.y)) > 1e-3f)) return;
  accelerometer_ = true;
  gravity_ = g;
}

void TiltSource::set_pointer(float x) {
  if (x == x) pointer_ = std::clamp(x, -1.0f, 1.0f);
}

float TiltSource::tilt_degrees() const {
  if (!accelerometer_) return pointer_ * full_tilt_degrees;
  // Upright, gravity points down the screen; turning the device clockwise
  // swings it toward the screen's right edge.
  return glm::degrees(std::atan2(gravity_.x, -gravity_.y));
}

void TiltSource::fill(VehicleControls& out, const DriveContext& ctx) {
  float t = tilt_degrees();
  float mag = std::max(0.0f, std::abs(t) - dead_zone_degrees);
  float span = std::max(full_tilt_degrees - dead_zone_degrees, 1.0f);
  float target = std::clamp(std::copysign(mag / span, t), -1.0f, 1.0f);
  steer_ += (target - steer_) * std::clamp(smoothing * ctx.dt, 0.0f, 1.0f);
  out.steer = steer_;
}

}  // namespace engine
