#pragma once
#include <array>

#include "engine/kit/control_source.h"
#include "engine/kit/pedal.h"
#include "engine/kit/steer_ramp.h"

namespace engine {

// Driving from on-screen buttons. Each touch on a button presses it and each
// lift releases it, so two fingers on one button hold it until both lift.
class ButtonSource : public ControlSource {
 public:
  SteerRamp ramp;

  void press(Pedal p);
  void release(Pedal p);
  bool held(Pedal p) const { return holds_[static_cast<size_t>(p)] > 0; }
  void release_all();
  // Pedals and handbrake; steering only when `steering` (the button mode).
  void fill_pedals(VehicleControls& out, const DriveContext& ctx, bool steering);
  void fill(VehicleControls& out, const DriveContext& ctx) override { fill_pedals(out, ctx, true); }

 private:
  std::array<int, 5> holds_{};
};

}  // namespace engine
