#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The city mission's driving HUD.
class ControlButton : public engine::Behaviour {
 public:
  static ControlButton* Instance;  // the HUD of the running mission
  static bool main;                // the mission was left by its home button
  static bool rewardedvideotool;   // a free toll opening is pending
};

}  // namespace game
