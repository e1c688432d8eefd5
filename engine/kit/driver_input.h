#pragma once
#include "engine/kit/button_source.h"
#include "engine/kit/input_mode.h"
#include "engine/kit/keyboard_source.h"
#include "engine/kit/tilt_source.h"
#include "engine/kit/wheel_source.h"

namespace engine {

// A human driver's inputs. The pedals are the keyboard's and the on-screen
// buttons' together; the steering is the keyboard's or the current mode's
// (buttons, tilt or wheel), whichever turns further.
class DriverInput {
 public:
  KeyboardSource keyboard;
  ButtonSource buttons;
  TiltSource tilt;
  WheelSource wheel;

  VehicleControls read(InputMode mode, const DriveContext& ctx);
  void release_all();
};

}  // namespace engine
