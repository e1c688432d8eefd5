#pragma once
#include "engine/kit/control_source.h"
#include "engine/kit/steer_ramp.h"

namespace engine {

class Input;

// Driving from the keyboard: arrows or WASD, space for the handbrake. The
// held flags come from read() or from whoever else knows the keys; steering
// eases in and out.
class KeyboardSource : public ControlSource {
 public:
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool handbrake = false;
  SteerRamp ramp;

  void read(const Input& input);
  void fill(VehicleControls& out, const DriveContext& ctx) override;
  void release_all();
};

}  // namespace engine
