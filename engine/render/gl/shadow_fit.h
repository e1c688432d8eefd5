#pragma once
#include <glm/glm.hpp>

#include "engine/render/gl/scene_view.h"

namespace engine {

// Where the sun's shadow map lies: fitted to the camera's view out to the
// shadows' reach.
struct ShadowFit {
  glm::mat4 light{1.0f};
  float reach = 0;  // metres from the camera
  float texel = 0;  // metres a map texel covers
};
ShadowFit fit_shadow(const SceneView& view, const SceneView::Camera& cam);

// Whether the view's sun casts shadows at all, and the camera its map is
// fitted for.
bool has_shadows(const SceneView& view);
const SceneView::Camera& shadow_camera(const SceneView& view);

}  // namespace engine
