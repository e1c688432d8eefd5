/*
 * Moves a nearly aligned truck onto its attach marker. Both trigger callbacks feed Consider, which
 * filters by tag, hitch state and pose gap, then starts Wait to place the truck across a short
 * pause. snapping_ stays set through that pause, so repeated trigger calls start no second
 * routine.
 */
#include "game/career/attacher.h"

#include <cmath>

#include "engine/kit/trailer.h"
#include "engine/physics/body.h"
#include "game/career/game_manager.h"
#include "game/career/player.h"
#include "game/core/required.h"

namespace game {

namespace {

float ground_distance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// Degrees between two headings on the ground.
float heading_gap(const engine::Entity& a, const engine::Entity& b) {
  glm::vec3 fa = a.forward(), fb = b.forward();
  // Cross and dot products of the ground parts need no normalizing for atan2. Facings +Z and +X
  // give cross -1 and dot 0, so -90, returned as 90: left and right count alike.
  float ang = std::atan2(fa.x * fb.z - fa.z * fb.x, fa.x * fb.x + fa.z * fb.z);
  return std::fabs(glm::degrees(ang));
}

}  // namespace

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
  float shift = ground_distance(truck.position(), helper.position());
  float turn = heading_gap(truck, helper);
  // Both limits must hold and both are inclusive: with the defaults, 1 metre and 15 degrees still
  // pass, while 1.2 metres fails even at a perfect heading.
  if (shift > maxShift || turn > maxTurn) return;
  lastShift = shift;
  lastTurn = turn;
  start_routine(Wait());
}

engine::Routine Attacher::Wait() {
  snapping_ = true;
  GameManager& manager = *GameManager::Instance;
  engine::Ref<engine::Entity> truck = manager.SemiTruck;
  engine::Ref<engine::Entity> trailer = manager.SemiTrailer;
  truck->set_shown(false);
  // Kinematic while the truck is placed against it, so contact forces cannot shove the trailer.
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
