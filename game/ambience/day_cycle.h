#pragma once
#include <glm/glm.hpp>

namespace game {

// The day's fixed shape, as functions of the time of day t in [0, 1).
namespace day_cycle {

// Times of day (fractions of a day).
constexpr float kNight = 0.78f;      // from here the sun is down and the sky darkens
constexpr float kNightSky = 0.95f;   // the night sky takes over
constexpr float kHoldFrom = 0.3f;    // the day is held from here ...
constexpr float kHoldTo = 0.35f;     // ... to here
constexpr float kReleaseAt = 0.36f;  // and let go at this time
constexpr float kDawnExpFrom = 0.12f;
constexpr float kDawnFrom = 0.16f;
constexpr float kDawnTo = 0.23f;

// The sun's local angles (pitch, yaw, roll), degrees.
inline glm::vec3 sun_angles(float t) { return {t * 360.0f - 90.0f, 170.0f, 0.0f}; }

// Share of the full-day intensity: fades in over 0.23 ... 0.25, out over 0.73 ... 0.75.
float sun_intensity_factor(float t);

inline bool in_hold_window(float t) { return t >= kHoldFrom && t <= kHoldTo; }

// One fade step: the frame time over its divisor. A divisor of 0 would make
// the step infinite (or not a number while paused) and carry that into the
// sky and the ambient light, so it holds the fade still instead.
float fade_step(float dt, float divisor);

// The time of day after one frame, wrapping at 1. A day of no length has no
// time to move through: the time stays (it would otherwise turn into not a
// number while paused and stay so, taking the sun with it).
float advance_time(float t, float dt, float seconds_in_full_day, float multiplier);

}  // namespace day_cycle
}  // namespace game
