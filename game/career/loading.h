#pragma once
#include "game/career/timed_loading.h"

namespace game {

// The loading panel that waits 6 seconds and turns the screen to landscape.
class loading : public TimedLoading {
 public:
  loading() : TimedLoading(6, true) {}
};

}  // namespace game
