/*
 * Turns a pixel into a -1 ... 1 position within the camera's viewport, then scales that by the
 * size of the view at the given depth.
 */
#include "game/ui/screen_point.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/runtime/entity.h"

namespace game {

glm::vec3 screen_to_world(const engine::Camera& camera, glm::vec2 screen_point, float depth,
                          glm::vec2 screen) {
  glm::vec2 origin = screen * glm::vec2(camera.viewport.x, camera.viewport.y);
  glm::vec2 size = screen * glm::vec2(camera.viewport.z, camera.viewport.w);
  // Avoids dividing by an empty viewport; written as a negation, it catches NaN too.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return camera.entity().position();
  glm::vec2 ndc = (screen_point - origin) / size * 2.0f - 1.0f;
  // Half the view's height at that depth: a 90 degree field at depth 10 gives 10.
  float half_h = std::tan(glm::radians(camera.field_of_view()) / 2.0f) * depth;
  float half_w = half_h * size.x / size.y;
  const engine::Entity& e = camera.entity();
  return e.position() + e.right() * (ndc.x * half_w) + e.up() * (ndc.y * half_h) +
         e.forward() * depth;
}

}  // namespace game
