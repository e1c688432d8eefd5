/*
 * Stores 1 under the chosen traffic level's key, which counts from one: index 0 marks level 1.
 */
#include "game/traffic/lvelelovk2dmode.h"

#include "engine/store/store.h"
#include "game/core/hand_over.h"
#include "game/core/keys.h"

namespace game {

void lvelelovk2dmode::on_shown() {
  int level = MenuChoices::trafiiclevel;
  if (level < 0 || level > 9) return;
  store().set_int(keys::traffic_level(level + 1), 1);
}

}  // namespace game
