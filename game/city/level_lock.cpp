/*
 * Stores 1 under the key for LevelNo + 1 when shown, so level 0 marks number 1; levels outside 0
 * to 29 write nothing.
 */
#include "game/city/level_lock.h"

#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/garage/menu_scene.h"

namespace game {

void LevelLock::on_shown() {
  int level = MenuScene::LevelNo;
  if (level < 0 || level > 29) return;
  store().set_int(keys::city_level(level + 1), 1);
}

}  // namespace game
