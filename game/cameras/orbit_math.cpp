#include "game/cameras/orbit_math.h"

#include <cmath>

namespace game {

float delta_angle(float a, float b) {
  float d = b - a;
  d = d - 360.0f * std::floor(d / 360.0f);
  // Rounding can land a hair outside the turn.
  if (d < 0.0f) d = 0.0f;
  if (d > 360.0f) d = 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float heading_of(glm::vec3 forward) {
  float h = glm::degrees(std::atan2(forward.x, forward.z));
  if (h < 0.0f) h += 360.0f;
  if (h >= 360.0f) h -= 360.0f;
  return h;
}

glm::vec3 orbit_back(float x_deg, float y_deg) {
  float x = glm::radians(x_deg), y = glm::radians(y_deg);
  return {-std::sin(x) * std::cos(y), std::sin(y), -std::cos(x) * std::cos(y)};
}

glm::vec3 orbit_position(glm::vec3 target, float x_deg, float y_deg, float distance, float height) {
  glm::vec3 b = orbit_back(x_deg, y_deg);
  // The vertical part of b is left out: the camera keeps its height and the
  // vertical angle only pulls the circle in.
  return {target.x + b.x * distance, target.y + height, target.z + b.z * distance};
}

}  // namespace game
