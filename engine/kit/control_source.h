#pragma once
#include "engine/kit/drive_context.h"
#include "engine/kit/vehicle_controls.h"

namespace engine {

// Anything that can drive: fills the controls once per fixed step.
class ControlSource {
 public:
  virtual ~ControlSource() = default;
  virtual void fill(VehicleControls& out, const DriveContext& ctx) = 0;
};

}  // namespace engine
