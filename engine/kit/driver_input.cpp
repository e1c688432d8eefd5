/*
 * Runs the keyboard, button, tilt and wheel sources into separate controls, then merges them into
 * one clamped result.
 */
#include "engine/kit/driver_input.h"

#include <algorithm>
#include <cmath>

namespace engine {

VehicleControls DriverInput::read(InputMode mode, const DriveContext& ctx) {
  VehicleControls keys, touch, tilted, wheeled;
  keyboard.fill(keys, ctx);
  // The button pedals count in every mode; only their steering depends on it.
  buttons.fill_pedals(touch, ctx, mode == InputMode::kButtons);
  // Every source runs each step so its smoothing stays current when the mode changes.
  tilt.fill(tilted, ctx);
  wheel.fill(wheeled, ctx);
  float mode_steer = mode == InputMode::kButtons ? touch.steer
                     : mode == InputMode::kTilt  ? tilted.steer
                                                 : wheeled.steer;
  VehicleControls c;
  // The larger deflection wins whole, nothing is added: keys at 0.4 against tilt at -0.7 steer
  // -0.7. A tie goes to the keys.
  c.steer = std::abs(keys.steer) >= std::abs(mode_steer) ? keys.steer : mode_steer;
  c.throttle = std::max(keys.throttle, touch.throttle);
  c.brake = std::max(keys.brake, touch.brake);
  c.handbrake = keys.handbrake || touch.handbrake;
  return c.clamped();
}

void DriverInput::release_all() {
  keyboard.release_all();
  buttons.release_all();
  wheel.release();
}

}  // namespace engine
