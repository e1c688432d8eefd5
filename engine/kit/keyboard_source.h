#pragma once
#include "engine/kit/control_source.h"
#include "engine/kit/steer_ramp.h"

namespace engine {

class Input;

// Driving from the keyboard: arrows or WASD, space for the handbrake, and a
// game controller's stick and triggers. The held flags come from read() or
// from whoever else knows the keys; key steering eases in and out (gentler at
// speed), the stick steers as far as it is pushed.
class KeyboardSource : public ControlSource {
 public:
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool handbrake = false;
  float stick_steer = 0.0f;  // -1 … 1, left to right
  float stick_drive = 0.0f;  // -1 … 1: the brake trigger to the throttle trigger
  SteerRamp ramp;

  void read(const Input& input);
  void fill(VehicleControls& out, const DriveContext& ctx) override;
  void release_all();
};

}  // namespace engine
