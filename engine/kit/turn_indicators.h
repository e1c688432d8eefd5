#pragma once
#include "engine/kit/indicator.h"

namespace engine {

// The turn indicators. A button turns its own side on, or off when that side
// is already on; the hazard button likewise for both.
class TurnIndicators {
 public:
  float blink_hz = 1.5f;

  Indicator state() const { return state_; }
  void set(Indicator s) { state_ = s; }
  // Returns the new state.
  Indicator press(IndicatorButton b);
  // Whether a side's lamp is lit at game time t (they blink together).
  bool lit(bool left_side, double t) const;

 private:
  Indicator state_ = Indicator::kOff;
};

}  // namespace engine
