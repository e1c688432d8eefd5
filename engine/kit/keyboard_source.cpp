/*
 * Holds the driving keys as flags that read() sets and fill() turns into pedals and a ramped
 * steer, so flags set by other code drive just the same.
 */
#include "engine/kit/keyboard_source.h"

#include "engine/input/input.h"

namespace engine {

void KeyboardSource::fill(VehicleControls& out, const DriveContext& ctx) {
  // Both directions held give 0.
  float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  out.steer = ramp.update(target, ctx.dt);
  out.throttle = up ? 1.0f : 0.0f;
  out.brake = down ? 1.0f : 0.0f;
  out.handbrake = handbrake;
}

void KeyboardSource::read(const Input& in) {
  up = in.key(Key::Up) || in.key(Key::W);
  down = in.key(Key::Down) || in.key(Key::S);
  left = in.key(Key::Left) || in.key(Key::A);
  right = in.key(Key::Right) || in.key(Key::D);
  handbrake = in.key(Key::Space);
}

void KeyboardSource::release_all() {
  up = down = left = right = handbrake = false;
  // Without this the steer could still ease out after the keys are cleared.
  ramp.reset();
}

}  // namespace engine
