#pragma once
#include <algorithm>

namespace engine {

// What a driver asks of a vehicle this step. Keyboard, on-screen buttons,
// tilt, the on-screen wheel and the autopilot all fill one of these.
struct VehicleControls {
  float steer = 0.0f;     // -1 full left ... 1 full right
  float throttle = 0.0f;  // 0 ... 1
  float brake = 0.0f;     // 0 ... 1; held at a standstill it backs the vehicle up
  bool handbrake = false;

  VehicleControls clamped() const {
    VehicleControls c = *this;
    c.steer = std::clamp(c.steer, -1.0f, 1.0f);
    c.throttle = std::clamp(c.throttle, 0.0f, 1.0f);
    c.brake = std::clamp(c.brake, 0.0f, 1.0f);
    // A NaN from a broken source reads as no input.
    if (!(c.steer == c.steer)) c.steer = 0.0f;
    if (!(c.throttle == c.throttle)) c.throttle = 0.0f;
    if (!(c.brake == c.brake)) c.brake = 0.0f;
    return c;
  }
};

}  // namespace engine
