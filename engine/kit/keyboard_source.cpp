/*
 * Turns held flags and stick values into vehicle controls; read() overwrites them all, and fill()
 * combines them without changing them.
 */
#include "engine/kit/keyboard_source.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {

void KeyboardSource::fill(VehicleControls& out, const DriveContext& ctx) {
  // Left and right held together cancel to 0.
  float target = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  float keys = ramp.update(target, ctx.dt, ctx.speed);
  // Whichever turns further: a pushed stick, or the keys.
  out.steer = std::abs(stick_steer) > std::abs(keys) ? stick_steer : keys;
  // A stick_drive of -0.4 gives no throttle and 0.4 brake; a held key raises its pedal to 1.
  out.throttle = std::max(up ? 1.0f : 0.0f, std::max(stick_drive, 0.0f));
  out.brake = std::max(down ? 1.0f : 0.0f, std::max(-stick_drive, 0.0f));
  out.handbrake = handbrake;
}

void KeyboardSource::read(const Input& in) {
  up = in.key(Key::Up) || in.key(Key::W);
  down = in.key(Key::Down) || in.key(Key::S);
  left = in.key(Key::Left) || in.key(Key::A);
  right = in.key(Key::Right) || in.key(Key::D);
  handbrake = in.key(Key::Space);
  stick_steer = in.stick_value(Input::Axis::Horizontal);
  stick_drive = in.stick_value(Input::Axis::Vertical);
}

void KeyboardSource::release_all() {
  up = down = left = right = handbrake = false;
  stick_steer = stick_drive = 0.0f;
  // Key steering eases, so clearing the flags alone would not drop it at once.
  ramp.reset();
}

}  // namespace engine
