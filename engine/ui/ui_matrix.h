#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/entity.h"
#include "engine/ui/screen_rect.h"

namespace engine {

// Transform helpers for walking an interface tree top-down, so each element's
// matrix costs one multiplication instead of a walk to the root.
struct UiMatrix {
  static glm::mat4 local(const Entity& e) {
    glm::mat4 m(1.0f);
    glm::vec3 s = e.local_scale();
    if (e.local_rotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
      m[0][0] = s.x, m[1][1] = s.y, m[2][2] = s.z;
    } else {
      glm::mat3 r = glm::mat3_cast(e.local_rotation());
      m[0] = glm::vec4(r[0] * s.x, 0.0f);
      m[1] = glm::vec4(r[1] * s.y, 0.0f);
      m[2] = glm::vec4(r[2] * s.z, 0.0f);
    }
    m[3] = glm::vec4(e.local_position(), 1.0f);
    return m;
  }
  // parent * local for two affine matrices (bottom rows 0 0 0 1).
  static glm::mat4 compose(const glm::mat4& p, const glm::mat4& l) {
    glm::mat4 out;
    for (int i = 0; i < 3; ++i) out[i] = p[0] * l[i].x + p[1] * l[i].y + p[2] * l[i].z;
    out[3] = p[0] * l[3].x + p[1] * l[3].y + p[2] * l[3].z + p[3];
    return out;
  }
  // The screen bounds of a rectangle in element space: the centre moved, the
  // half extent through the absolute matrix.
  static ScreenRect bounds(const glm::mat4& m, const ScreenRect& r) {
    glm::vec2 c = r.center(), h = r.size() * 0.5f;
    glm::vec2 mc = glm::vec2(m[0]) * c.x + glm::vec2(m[1]) * c.y + glm::vec2(m[3]);
    glm::vec2 mh = glm::abs(glm::vec2(m[0])) * h.x + glm::abs(glm::vec2(m[1])) * h.y;
    return {mc - mh, mc + mh};
  }
};

}  // namespace engine
