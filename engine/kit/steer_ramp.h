#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Digital steering (keys, buttons) eases toward full lock and back, as a
// driver's hands would, instead of snapping. At speed it turns in more slowly
// and not as far, so a held key bends the way instead of throwing the truck
// onto the pavement; letting go returns it as quickly at any speed.
class SteerRamp {
 public:
  float rate = 2.5f;         // per second toward a held direction, at a standstill
  float return_rate = 4.0f;  // per second back to straight when let go
  float soft_speed = 4.0f;   // m/s at which the turn-in rate has halved
  float reach_speed = 8.0f;  // m/s at which a held key asks for half the lock

  // `target` -1 … 1 as the keys hold it; `speed` in m/s (either sign).
  float update(float target, float dt, float speed = 0.0f) {
    float v = std::abs(speed);
    target *= 1.0f / (1.0f + v / reach_speed);
    bool returning = target == 0.0f || (value_ != 0.0f && (value_ > 0.0f) != (target > 0.0f));
    float step = (returning ? return_rate : rate / (1.0f + v / soft_speed)) * dt;
    value_ = value_ < target ? std::min(value_ + step, target) : std::max(value_ - step, target);
    return value_;
  }
  float value() const { return value_; }
  void reset() { value_ = 0.0f; }

 private:
  float value_ = 0.0f;
};

}  // namespace engine
