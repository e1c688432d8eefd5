#pragma once
#include <string>

#include "engine/runtime/behaviour.h"

namespace game {

// A loading panel: each time it is shown it waits and then loads sceneName.
// It resumes game time first, so it works from a paused game. Hiding the panel
// during the wait cancels it. The game's two panels differ only in the wait
// and in whether they turn the screen to landscape.
class TimedLoading : public engine::Behaviour {
 public:
  std::string sceneName;

  void on_shown() override;

 protected:
  TimedLoading(double wait_seconds, bool turns_landscape)
      : wait_seconds_(wait_seconds), turns_landscape_(turns_landscape) {}

 private:
  engine::Routine Loading();
  double wait_seconds_;
  bool turns_landscape_;
};

}  // namespace game
