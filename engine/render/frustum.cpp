/*
 * Derives a view-projection's planes and ground rectangle once, so that things can then be
 * rejected with a few dot products.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum Frustum::of(const glm::mat4& m) {
  Frustum f;
  glm::mat4 t = glm::transpose(m);
  // Clip space keeps points with −w ≤ x, y, z ≤ w, so each plane is the matrix's w row plus or
  // minus another row; the transpose lets rows be indexed.
  f.planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals make the plane sum a true distance, which misses() compares with a radius.
  for (auto& q : f.planes) q /= glm::length(glm::vec3(q));
  glm::mat4 back = glm::inverse(m);
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (float x : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float z : {-1.0f, 1.0f}) {
        glm::vec4 c = back * glm::vec4(x, y, z, 1.0f);
        glm::vec2 g = glm::vec2(c.x, c.z) / c.w;
        lo = glm::min(lo, g);
        hi = glm::max(hi, g);
      }
  f.extent_ = {lo, hi};
  return f;
}

// True is certain, false is not: a box outside near a frustum corner can pass all six tests.
bool Frustum::misses_box(glm::vec3 lo, glm::vec3 hi) const {
  for (const auto& p : planes) {
    // The box's corner furthest along the plane's inward normal.
    glm::vec3 far(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0) return true;
  }
  return false;
}

float world_reach(float mesh_radius, const glm::mat4& m) {
  return mesh_radius * std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                                 glm::length(glm::vec3(m[2]))});
}

}  // namespace engine
