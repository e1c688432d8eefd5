#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/fraction.h"

namespace game {

// Per-frame smoothing closes a fraction of the remaining gap; the fraction is a
// rate times the frame time, kept in 0 ... 1 so a long frame lands, never overshoots.
using engine::clamp01;
inline float follow_fraction(float rate, float dt) { return clamp01(rate * dt); }

// a moved toward b by the fraction f of the gap.
inline float approach(float a, float b, float f) { return a + (b - a) * f; }
inline glm::vec2 approach(glm::vec2 a, glm::vec2 b, float f) { return a + (b - a) * f; }
inline glm::vec3 approach(glm::vec3 a, glm::vec3 b, float f) { return a + (b - a) * f; }

}  // namespace game
