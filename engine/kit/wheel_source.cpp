#include "engine/kit/wheel_source.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Counter-clockwise angle of a point about the centre, degrees.
bool pointer_angle(glm::vec2 centre, glm::vec2 p, float dead, float& out) {
  glm::vec2 d = p - centre;
  if (glm::length(d) < dead) return false;
  out = glm::degrees(std::atan2(d.y, d.x));
  return true;
}

}  // namespace

void WheelSource::press(glm::vec2 point) {
  held_ = true;
  has_last_ = pointer_angle(centre, point, dead_radius, last_);
}

void WheelSource::drag(glm::vec2 point) {
  if (!held_) return;
  float now;
  if (!pointer_angle(centre, point, dead_radius, now)) return;
  if (has_last_) {
    // The smaller way round, so crossing the left side of the wheel is no jump.
    float delta = std::remainder(now - last_, 360.0f);
    angle_ = std::clamp(angle_ - delta, -lock_degrees, lock_degrees);  // clockwise is right
  }
  last_ = now;
  has_last_ = true;
}

void WheelSource::release() {
  held_ = false;
  has_last_ = false;
}

void WheelSource::fill(VehicleControls& out, const DriveContext& ctx) {
  if (!held_) {
    float step = return_speed * ctx.dt;
    angle_ = angle_ > 0 ? std::max(0.0f, angle_ - step) : std::min(0.0f, angle_ + step);
  }
  out.steer = lock_degrees > 0 ? angle_ / lock_degrees : 0.0f;
}

}  // namespace engine
