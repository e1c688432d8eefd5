/*
 * Turns the entity's pose and the lens settings into left-handed view and projection matrices and
 * maps world points to pixels through both; the clip setters keep near positive and far beyond it.
 */
#include "engine/render/camera.h"

#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/entity.h"

namespace engine {

void Camera::set_field_of_view(float degrees) { fov_ = glm::clamp(degrees, 1.0f, 179.0f); }

void Camera::set_near_clip(float d) {
  // Raising near past far pushes far along: with far at 1000, a near of 1200 moves far to about
  // 1200.01.
  near_ = glm::max(d, 0.01f);
  if (far_ <= near_) far_ = near_ + 0.01f;
}

void Camera::set_far_clip(float d) { far_ = glm::max(d, near_ + 0.01f); }

glm::mat4 Camera::view_matrix() const {
  const Entity& e = entity();
  glm::vec3 eye = e.position();
  return glm::lookAtLH(eye, eye + e.forward(), e.up());
}

glm::mat4 Camera::projection_matrix(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fov_), aspect > 0 ? aspect : 1.0f, near_, far_);
}

glm::vec3 Camera::world_to_screen(glm::vec3 world, glm::vec2 screen) const {
  glm::vec2 size = screen * glm::vec2(viewport.z, viewport.w);
  glm::vec4 clip = projection_matrix(size.x / size.y) * view_matrix() * glm::vec4(world, 1);
  glm::vec3 view = glm::vec3(view_matrix() * glm::vec4(world, 1));
  // Dividing by w brings what is in view to −1 … 1; on a viewport 800 pixels wide, x = 0.5 then
  // lands 600 pixels from its left edge.
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  glm::vec2 origin = screen * glm::vec2(viewport.x, viewport.y);
  return {origin + (ndc * 0.5f + 0.5f) * size, view.z};
}

std::string Camera::describe() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "camera fov %.0f near %.2f far %.0f%s%s", fov_, near_, far_,
                skyline_only ? " skyline" : "", enabled ? "" : " disabled");
  return buf;
}

}  // namespace engine
