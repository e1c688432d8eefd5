/*
 * Advances the entity's yaw by speed times frame time, wrapped within one full turn.
 */
#include "scenes/menu/turntable.h"

#include <cmath>

#include "engine/runtime/entity.h"

namespace scenes {

void Turntable::on_update() {
  glm::vec3 e = entity().local_euler();
  e.y = std::fmod(e.y + degrees_per_second * dt(), 360.0f);
  entity().set_local_euler(e);
}

}  // namespace scenes
