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
    return glm::translate(glm::mat4(1.0f), e.local_position) * glm::mat4_cast(e.local_rotation) *
           glm::scale(glm::mat4(1.0f), e.local_scale);
  }
  static ScreenRect bounds(const glm::mat4& m, const ScreenRect& r) {
    glm::vec2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    ScreenRect out;
    for (int i = 0; i < 4; ++i) {
      glm::vec2 w(m * glm::vec4(corners[i], 0.0f, 1.0f));
      out.min = i ? glm::min(out.min, w) : w;
      out.max = i ? glm::max(out.max, w) : w;
    }
    return out;
  }
};

}  // namespace engine
