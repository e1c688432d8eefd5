/*
 * Raises the salute flag while PlayerScript::Move is set, and does not lower it again.
 */
#include "game/city/move.h"

#include "game/city/player_script.h"
#include "game/core/required.h"

namespace game {

void move::on_start() { Char = &required<engine::AnimController>(*Character); }

void move::on_update() {
  if (PlayerScript::Move) Char->set_flag("salute", true);
}

}  // namespace game
