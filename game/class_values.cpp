#include "game/class_values.h"

namespace game {

void reset_class_values() {
  // Each script's class-wide values are listed here as the scripts arrive.
}

}  // namespace game
