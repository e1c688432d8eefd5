#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {
class AnimationFlags;
}

namespace scenes {

// Lifts the toll barrier's arm while its "AnimOn" flag is set and lowers it on
// "AnimOff", turning it about its hinge at a steady rate.
class BarrierArm : public engine::Behaviour {
 public:
  float open_degrees = 80.0f;
  float degrees_per_second = 60.0f;

  void on_update() override;
  float angle() const { return angle_; }

 private:
  float angle_ = 0.0f;
};

}  // namespace scenes
