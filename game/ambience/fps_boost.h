#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Asks for a frame rate and eases the game's time scale back toward 1: a
// paused game (scale 0) comes back to speed over 100 frames, a sped-up one is
// slowed by the same step. A device too slow for the target rate is left alone.
class FPSBoost : public engine::Behaviour {
 public:
  int targetFrameRate = 60;

  static constexpr double kStep = 0.01;  // time scale per frame

  void on_created() override;
  void on_update() override;
};

}  // namespace game
