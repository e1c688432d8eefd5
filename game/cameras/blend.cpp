#include "game/cameras/blend.h"

#include <cmath>

#include "game/shared/smoothing.h"

namespace game {

glm::vec3 slerp_vector(glm::vec3 a, glm::vec3 b, float t) {
  t = clamp01(t);
  if (t >= 1.0f) return b;
  if (t <= 0.0f) return a;
  float la = glm::length(a), lb = glm::length(b);
  constexpr float kTiny = 1e-6f;
  // A vector at the origin has no direction to turn from or to: a straight
  // blend is the only finite answer there.
  if (la < kTiny || lb < kTiny) return a + (b - a) * t;
  glm::vec3 da = a / la, db = b / lb;
  float c = glm::clamp(glm::dot(da, db), -1.0f, 1.0f);
  float angle = std::acos(c);
  float length = la + (lb - la) * t;
  if (angle < kTiny) return da * length;
  glm::vec3 axis = glm::cross(da, db);
  float axis_len = glm::length(axis);
  if (axis_len < kTiny) {
    // Opposite directions: any axis square to a turns it the half turn.
    axis = glm::cross(da, std::abs(da.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    axis_len = glm::length(axis);
  }
  axis /= axis_len;
  float th = angle * t;
  // Rodrigues: da is square to the axis, so its parallel part drops out.
  glm::vec3 dir = da * std::cos(th) + glm::cross(axis, da) * std::sin(th);
  return glm::normalize(dir) * length;
}

glm::quat nlerp(glm::quat a, glm::quat b, float t) {
  t = clamp01(t);
  if (glm::dot(a, b) < 0.0f) b = -b;
  glm::quat q = a * (1.0f - t) + b * t;
  return glm::normalize(q);
}

}  // namespace game
