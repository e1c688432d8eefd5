/*
 * Measures ground distance and unsigned heading difference, ignoring height.
 */
#include "engine/kit/hitch_reach.h"

#include <cmath>

#include "engine/runtime/entity.h"

namespace engine {

HitchReach HitchReach::between(const Entity& truck, const Entity& pose) {
  glm::vec3 a = truck.position(), b = pose.position();
  glm::vec3 fa = truck.forward(), fb = pose.forward();
  // Signed angle from cross and dot: headings 350 and 10 give 20, not 340.
  float ang = std::atan2(fa.x * fb.z - fa.z * fb.x, fa.x * fb.x + fa.z * fb.z);
  return {glm::length(glm::vec2(a.x - b.x, a.z - b.z)), std::fabs(glm::degrees(ang))};
}

}  // namespace engine
