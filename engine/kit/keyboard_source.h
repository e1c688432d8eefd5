#pragma once
#include "engine/kit/control_source.h"
#include "engine/kit/steer_ramp.h"

namespace engine {

// Driving from the keyboard: whoever reads the keys (arrows or WASD, space)
// sets the held flags; steering eases in and out.
class KeyboardSource : public ControlSource {
 public:
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool handbrake = false;
  SteerRamp ramp;

  void fill(VehicleControls& out, const DriveContext& ctx) override;
  void release_all();
};

}  // namespace engine
