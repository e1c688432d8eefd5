#include "game/ambience/fps_boost.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"

namespace game {

namespace {

// A step never carries the scale past 1, and one that ends a rounding error
// away from it lands on it: from a start off the 0.01 grid, or with steps that
// do not add up exactly in binary, the scale would otherwise overshoot, be
// sent back, and rock across normal speed every frame without settling.
double settle(double scale) {
  constexpr double kNear = 1e-4;
  return std::abs(scale - 1.0) < kNear ? 1.0 : scale;
}

}  // namespace

void FPSBoost::on_created() { device().set_target_frame_rate(targetFrameRate); }

void FPSBoost::on_update() {
  engine::Clock& c = clock();
  double scale = c.time_scale();
  if (scale < 1.0 && dt() < 1.0f / static_cast<float>(targetFrameRate))
    c.set_time_scale(settle(std::min(scale + kStep, 1.0)));
  else if (scale > 1.0)
    c.set_time_scale(settle(std::max(scale - kStep, 1.0)));
}

}  // namespace game
