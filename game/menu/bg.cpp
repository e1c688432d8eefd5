/*
 * Resets a highlight row between openings; Bg needs at least four entries.
 */
#include "game/menu/bg.h"

namespace game {

void bg::on_shown() { Bg[0]->set_shown(true); }

void bg::on_hidden() {
  for (int i = 0; i < 4; ++i) Bg[i]->set_shown(false);
}

}  // namespace game
