/*
 * Copies the selected truck's x, z and heading to this entity every frame.
 */
#include "game/city/tractor_point.h"

#include "game/customization/store.h"

namespace game {

void TractorPoint::on_update() {
  // carNumber counts from 1, so truck 1 is Truck[0].
  engine::Entity& truck = *Truck[store::carNumber - 1];
  glm::vec3 p = truck.position();
  entity().set_position({p.x, kHeight, p.z});
  entity().set_euler({0.0f, truck.euler().y, 0.0f});
}

}  // namespace game
