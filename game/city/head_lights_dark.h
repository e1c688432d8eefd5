#pragma once
#include "game/city/head_light_sets.h"

namespace game {

// Shown, it switches the selected truck's headlights to the dark set.
class HeadLightsDark : public HeadLightSets {
 public:
  void on_shown() override;
};

}  // namespace game
