#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// A turntable (a showroom truck on its stand): dragging spins it about its own
// up axis; let go while moving and it keeps turning slowly the same way.
class camerascript : public engine::Behaviour {
 public:
  float f_lastX = 0.0f;  // the negated pointer motion of the last held frame
  float f_difX = 0.5f;   // the turn step, degrees
  int i_direction = 1;   // 1 or -1: the way it last turned

  static constexpr float kIdleStep = 0.1f;  // degrees per frame once let go

  void on_start() override;
  void on_update() override;

 private:
  void turn(float degrees);
};

}  // namespace game
