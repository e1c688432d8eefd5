/*
 * Both trigger callbacks feed one check, which measures the player's truck against its attach
 * marker while the trailer is unhitched. When the truck is within both limits, a routine puts it
 * on the marker and, after a short wait, returns truck and trailer to physics.
 */
#include "game/career/attacher.h"

#include "engine/kit/hitch_reach.h"
#include "engine/kit/trailer.h"
#include "engine/physics/body.h"
#include "game/career/game_manager.h"
#include "game/career/player.h"
#include "game/core/required.h"

namespace game {

void Attacher::on_trigger_enter(engine::Entity& other) { Consider(other); }

// Checked while the truck stays too, so backing in slowly it is taken the
// moment it comes within reach.
void Attacher::on_trigger_stay(engine::Entity& other) { Consider(other); }

void Attacher::Consider(engine::Entity& other) {
  if (other.tag() != "Player" || snapping_) return;
  GameManager& manager = *GameManager::Instance;
  if (required<engine::Trailer>(*manager.SemiTrailer).hitched()) return;
  engine::Entity& truck = *manager.SemiTruck;
  engine::Entity& helper = *required<Player>(truck).AttachHelper;
  engine::HitchReach reach = engine::HitchReach::between(truck, helper);
  if (!reach.within(maxShift, maxTurn)) return;
  // Recorded before the routine moves the truck, since the move closes the gap these measure.
  lastShift = reach.shift;
  lastTurn = reach.turn;
  start_routine(Wait());
}

engine::Routine Attacher::Wait() {
  // While this is set, Consider turns away the trigger calls that arrive during the wait, so no
  // second snap starts.
  snapping_ = true;
  GameManager& manager = *GameManager::Instance;
  engine::Ref<engine::Entity> truck = manager.SemiTruck;
  engine::Ref<engine::Entity> trailer = manager.SemiTrailer;
  truck->set_shown(false);
  required<engine::Body>(*trailer).set_kinematic(true);
  engine::Ref<Player> player(required<Player>(*truck));
  truck->set_position(player->AttachHelper->position());
  truck->set_rotation(player->AttachHelper->rotation());
  co_await engine::wait(0.01);
  truck->set_shown(true);
  required<engine::Body>(*trailer).set_kinematic(false);
  required<engine::Body>(*truck).set_kinematic(false);
  player->TrailerJack->set_shown(false);
  player->AttachHelper->set_shown(false);
  snapping_ = false;
}

}  // namespace game
