/*
 * Counts the touches on each pedal and turns them into controls: pedals are fully on or off,
 * steering goes through the ramp.
 */
#include "engine/kit/button_source.h"

namespace engine {

void ButtonSource::press(Pedal p) { ++holds_[static_cast<size_t>(p)]; }

void ButtonSource::release(Pedal p) {
  int& h = holds_[static_cast<size_t>(p)];
  if (h > 0) --h;  // a lift without a press (a touch that began elsewhere) changes nothing
}

void ButtonSource::release_all() {
  holds_.fill(0);
  ramp.reset();
}

void ButtonSource::fill_pedals(VehicleControls& out, const DriveContext& ctx, bool steering) {
  float target = (held(Pedal::kRight) ? 1.0f : 0.0f) - (held(Pedal::kLeft) ? 1.0f : 0.0f);
  // The ramp is updated in the other modes too, with a zero target, while out.steer keeps the
  // caller's value.
  float steer = ramp.update(steering ? target : 0.0f, ctx.dt, ctx.speed);
  if (steering) out.steer = steer;
  out.throttle = held(Pedal::kGas) ? 1.0f : 0.0f;
  out.brake = held(Pedal::kBrake) ? 1.0f : 0.0f;
  out.handbrake = held(Pedal::kHandbrake);
}

}  // namespace engine
