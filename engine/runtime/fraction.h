#pragma once
#include <cmath>

namespace engine {

// A fraction kept in 0 ... 1. Not-a-number reads as 0: a fill, a blend or a
// step that cannot be worked out moves nothing, and never spreads NaN into the
// values it scales.
inline float clamp01(float v) {
  if (std::isnan(v)) return 0.0f;
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace engine
