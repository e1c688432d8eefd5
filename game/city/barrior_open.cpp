/*
 * Turns trigger events into the gate's "open" flag, set on entering and cleared on leaving; both
 * handlers use the same test, so they agree on which colliders matter.
 */
#include "game/city/barrior_open.h"

#include "engine/physics/physics.h"

namespace game {

bool BarriorOpen::counts(const engine::Entity& other) const {
  return other.tag() == "Player" || other.layer() == physics().layer("Player") ||
         other.tag() == "Trailer";
}

void BarriorOpen::on_trigger_enter(engine::Entity& other) {
  if (counts(other)) door->set_flag("open", true);
}

void BarriorOpen::on_trigger_exit(engine::Entity& other) {
  if (counts(other)) door->set_flag("open", false);
}

}  // namespace game
