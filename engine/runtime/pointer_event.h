#pragma once
#include <glm/glm.hpp>

namespace engine {

// A press, drag or release of a pointer (a touch or the mouse), in screen
// pixels with the origin at the bottom left.
struct PointerEvent {
  int pointer = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // motion since the last event of this pointer
  glm::vec2 press_position{0.0f};
};

}  // namespace engine
