#pragma once
#include <string>

#include "engine/runtime/component.h"

namespace game {

// Carried by a "fail" volume: what the failure panel tells the player about
// why the mission ended there ("YOU DROVE INTO THE HARBOUR").
class FailReason : public engine::Component {
 public:
  std::string why;

  std::string describe() const override { return why; }
};

}  // namespace game
