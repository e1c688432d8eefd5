#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The traffic mode's unlock marker: each time it is shown for a finished
// traffic level, that level is marked reached for the garage menu's list.
class lvelelovk2dmode : public engine::Behaviour {
 public:
  void on_shown() override;
};

}  // namespace game
