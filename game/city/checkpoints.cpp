/*
 * Answers an object tagged "Player" entering the gate, then disables the gate's own box collider
 * so that later passes play no second sound.
 */
#include "game/city/checkpoints.h"

#include "engine/physics/box_collider.h"
#include "game/core/required.h"

namespace game {

void checkpoints::on_trigger_enter(engine::Entity& other) {
  if (other.tag() != "Player") return;
  checkpointsounds->play();
  entity().child(0).set_shown(false);
  entity().child(1).set_shown(true);
  required<engine::BoxCollider>(entity()).set_enabled(false);
}

}  // namespace game
