/*
 * Marks the mission after LevelNo in the store when shown: LevelNo 4 sets city_level(5) to 1.
 */
#include "game/city/level_lock.h"

#include "engine/store/store.h"
#include "game/core/hand_over.h"
#include "game/core/keys.h"

namespace game {

void LevelLock::on_shown() {
  int level = MenuChoices::LevelNo;
  if (level < 0 || level > 29) return;
  store().set_int(keys::city_level(level + 1), 1);
}

}  // namespace game
