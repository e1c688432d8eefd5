#include "engine/render/gl/shadow_fit.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ShadowFit fit_shadow(const SceneView& v, const SceneView::Camera& cam) {
  ShadowFit fit;
  // Shadows reach as far as the quality allows, never past what the camera sees.
  fit.reach = std::max(std::min(v.shadow_distance, cam.far_clip), 1.0f);
  glm::vec3 dir = glm::normalize(v.sun.direction);
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 look = glm::lookAtLH(glm::vec3(0), dir, up);
  // The slice of the view out to that reach, seen from the sun: the map covers
  // only that, not a square around the camera of which half lies behind it.
  glm::mat4 to_world = glm::inverse(cam.projection * cam.view);
  glm::vec3 lo(1e30f), hi(-1e30f);
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f}) {
      glm::vec4 far = to_world * glm::vec4(x, y, 1.0f, 1.0f);
      glm::vec3 ray = glm::vec3(far) / far.w - cam.eye;
      float along = std::max(glm::dot(ray, cam.forward), 1e-3f);
      for (float depth : {cam.near_clip, fit.reach}) {
        glm::vec3 p = glm::vec3(look * glm::vec4(cam.eye + ray * (depth / along), 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
  // On a coarse grid, so the map stays put (and is reused) while the camera
  // moves and turns a little.
  float step = fit.reach / 8.0f;
  lo = glm::floor(lo / step) * step;
  hi = glm::ceil(hi / step) * step;
  float depth = fit.reach * 2.0f;  // tall things off to the side still cast into the map
  glm::mat4 proj = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, lo.z - depth, hi.z + step);
  fit.light = proj * look;
  fit.texel = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(v.shadow_map_size);
  return fit;
}

bool has_shadows(const SceneView& v) {
  return v.sun.on && v.sun.shadows != SceneView::Shadows::none && v.shadow_map_size > 0 &&
         !v.cameras.empty();
}

const SceneView::Camera& shadow_camera(const SceneView& v) {
  return v.cameras[std::min(v.shadow_camera, v.cameras.size() - 1)];
}

}  // namespace engine
