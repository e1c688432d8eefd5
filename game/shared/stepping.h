#pragma once
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/entity.h"

namespace game {

// `from` moved straight towards `to` by at most max_step, landing exactly on
// `to` when it is closer than that (never overshooting).
inline glm::vec3 step_towards(glm::vec3 from, glm::vec3 to, float max_step) {
  glm::vec3 gap = to - from;
  float d = glm::length(gap);
  if (d <= max_step || d == 0.0f) return to;
  return from + gap * (max_step / d);
}

// Turns `who` about the vertical to face a point (a standing figure does not
// tip over to look at something lower or higher); a point straight above or
// below leaves it as it is.
inline void face_towards(engine::Entity& who, glm::vec3 point) {
  glm::vec3 d = point - who.position();
  if (d.x * d.x + d.z * d.z < 1e-10f) return;
  who.set_rotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
}

}  // namespace game
