/*
 * Holds one state for both sides and works out the blink from the time passed in, so no timer
 * needs updating.
 */
#include "engine/kit/turn_indicators.h"

#include <cmath>

namespace engine {

Indicator TurnIndicators::press(IndicatorButton b) {
  Indicator own = b == IndicatorButton::kLeft    ? Indicator::kLeft
                  : b == IndicatorButton::kRight ? Indicator::kRight
                                                 : Indicator::kHazard;
  state_ = state_ == own ? Indicator::kOff : own;
  return state_;
}

bool TurnIndicators::lit(bool left_side, double t) const {
  bool side =
      state_ == Indicator::kHazard || state_ == (left_side ? Indicator::kLeft : Indicator::kRight);
  if (!side) return false;
  // At 1.5 Hz, t = 0.5 gives phase 0.75, which is dark.
  double phase = std::fmod(t * blink_hz, 1.0);
  return phase < 0.5;
}

}  // namespace engine
