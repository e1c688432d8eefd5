#pragma once
#include "game/career/timed_loading.h"

namespace game {

// Like loading, with a 4-second wait and the screen's orientation left alone.
class loading4sec : public TimedLoading {
 public:
  loading4sec() : TimedLoading(4, false) {}
};

}  // namespace game
