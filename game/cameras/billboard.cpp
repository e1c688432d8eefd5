#include "game/cameras/billboard.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "game/cameras/orbit_math.h"

namespace game {

void Billboard::on_start() { m_Camera = runtime().service<engine::Render>().main_camera(); }

void Billboard::on_late_update() {
  glm::vec3 d = entity().position() - m_Camera->entity().position();
  d.y = 0.0f;
  // Straight above or below there is no side to face: the sign keeps the
  // facing it had rather than spinning to an arbitrary one.
  if (glm::dot(d, d) < 1e-8f) return;
  glm::quat yaw = glm::angleAxis(glm::radians(heading_of(d)), glm::vec3(0, 1, 0));
  entity().set_rotation(yaw);
}

}  // namespace game
