/*
 * Disables the box collider of an entering entity and ignores entities without one.
 */
#include "game/career/destroycube.h"

#include "engine/physics/box_collider.h"

namespace game {

void Destroycube::on_trigger_enter(engine::Entity& other) {
  if (auto* box = other.get<engine::BoxCollider>()) box->set_enabled(false);
}

}  // namespace game
