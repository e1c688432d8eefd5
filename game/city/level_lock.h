#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The level-unlock marker: each time it is shown for a finished mission, the
// next mission is marked reached for the garage menu's level list.
class LevelLock : public engine::Behaviour {
 public:
  void on_shown() override;
};

}  // namespace game
