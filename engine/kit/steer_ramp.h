#pragma once
#include <algorithm>

namespace engine {

// Digital steering (keys, buttons) eases toward full lock and back, as a
// driver's hands would, instead of snapping.
class SteerRamp {
 public:
  float rate = 2.5f;         // per second toward a held direction
  float return_rate = 4.0f;  // per second back to straight when let go

  float update(float target, float dt) {
    bool returning = target == 0.0f || (value_ != 0.0f && (value_ > 0.0f) != (target > 0.0f));
    float step = (returning ? return_rate : rate) * dt;
    value_ = value_ < target ? std::min(value_ + step, target) : std::max(value_ - step, target);
    return value_;
  }
  float value() const { return value_; }
  void reset() { value_ = 0.0f; }

 private:
  float value_ = 0.0f;
};

}  // namespace engine
