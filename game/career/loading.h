#pragma once
#include <string>

#include "engine/runtime/behaviour.h"

namespace game {

// A loading panel: each time it is shown it waits 6 seconds and loads
// sceneName. It resumes game time first, so it works from a paused game, and
// turns the screen to landscape. Hiding the panel during the wait cancels it.
class loading : public engine::Behaviour {
 public:
  std::string sceneName;

  void on_shown() override;

 private:
  engine::Routine Loading();
};

}  // namespace game
