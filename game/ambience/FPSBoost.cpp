#include "game/ambience/FPSBoost.h"

#include <cmath>

#include "engine/device/device.h"

namespace game {

namespace {

// Steps of 0.01 do not add up to exactly 1 in binary: without this the scale
// would land a hair past 1 and then be pushed back and forth across it every
// frame, never settling at normal speed.
double settle(double scale) { return std::abs(scale - 1.0) < FPSBoost::kStep / 2 ? 1.0 : scale; }

}  // namespace

void FPSBoost::on_created() { device().set_target_frame_rate(targetFrameRate); }

void FPSBoost::on_update() {
  engine::Clock& c = clock();
  double scale = c.time_scale();
  if (scale < 1.0 && dt() < 1.0f / static_cast<float>(targetFrameRate))
    c.set_time_scale(settle(scale + kStep));
  else if (scale > 1.0)
    c.set_time_scale(settle(scale - kStep));
}

}  // namespace game
