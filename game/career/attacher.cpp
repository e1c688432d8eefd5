#include "game/career/attacher.h"

#include "engine/physics/body.h"
#include "game/career/game_manager.h"
#include "game/career/player.h"
#include "game/core/required.h"

namespace game {

void Attacher::on_trigger_enter(engine::Entity& other) {
  if (other.tag() != "Player") return;
  start_routine(Wait());
}

engine::Routine Attacher::Wait() {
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
}

}  // namespace game
