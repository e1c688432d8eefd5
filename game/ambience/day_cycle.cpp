/*
 * Computes the sun's fade and the per-frame steps from the arguments alone, with no state kept
 * between calls.
 */
#include "game/ambience/day_cycle.h"

#include <cmath>

#include "game/shared/smoothing.h"

namespace game::day_cycle {

float sun_intensity_factor(float t) {
  if (t <= 0.23f || t >= 0.75f) return 0.0f;
  // The fade spans 0.02 of a day, and 0.02 * 50 is 1: at 0.24 the factor is 0.5.
  if (t <= 0.25f) return clamp01((t - 0.23f) * 50.0f);
  if (t >= 0.73f) return clamp01(1.0f - (t - 0.73f) * 50.0f);
  return 1.0f;
}

float fade_step(float dt, float divisor) {
  if (divisor == 0.0f) return 0.0f;
  return dt / divisor;
}

float advance_time(float t, float dt, float seconds_in_full_day, float multiplier) {
  if (seconds_in_full_day == 0.0f) return t;
  t += dt / seconds_in_full_day * multiplier;
  if (t >= 1.0f) t = 0.0f;
  return t;
}

}  // namespace game::day_cycle
