#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/component.h"

namespace engine {

// A view into the scene from its entity, looking along the entity's +Z.
// The main camera is the first shown, enabled camera whose entity is tagged
// "MainCamera", else the first shown, enabled camera (Render::main_camera).
// Cameras draw in `order` (lower first) into their viewport, a rectangle in
// 0 … 1 screen units from the bottom left; a later camera that clears only
// depth draws over the earlier ones (hood views, mirrors).
class Camera : public Component {
 public:
  const void* live_list() const override { return live_list_key<Camera>(); }
  enum class Clear { sky, colour, depth_only };

  bool enabled = true;
  int order = 0;
  glm::vec4 viewport{0, 0, 1, 1};
  Clear clear = Clear::sky;
  glm::vec4 background{0.2f, 0.25f, 0.3f, 1.0f};
  // A skyline camera draws only the renderers marked `skyline`: drawn first,
  // with a long reach, under a view whose own reach is short. A view that
  // hands the skyline over leaves it the skyline renderers from where its
  // haze begins (0.45 of its far clip), so they never fade into the haze.
  bool skyline_only = false;
  bool hands_over_skyline = false;

  float field_of_view() const { return fov_; }  // vertical, degrees
  void set_field_of_view(float degrees);
  float near_clip() const { return near_; }
  void set_near_clip(float d);
  float far_clip() const { return far_; }
  // Kept beyond the near distance, so the view never collapses.
  void set_far_clip(float d);

  // Enabled and its entity shown.
  bool active() const { return enabled && is_live(); }
  glm::mat4 view_matrix() const;
  // Left-handed, depth −1 … 1 (OpenGL's clip range).
  glm::mat4 projection_matrix(float aspect) const;
  // World point to viewport pixels (origin bottom left); z > 0 in front.
  glm::vec3 world_to_screen(glm::vec3 world, glm::vec2 screen) const;

  std::string describe() const override;

 private:
  float fov_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
};

}  // namespace engine
