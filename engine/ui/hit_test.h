#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Entity;
class Rect;

// Finds the element the pointer reaches: the topmost shown element under the
// point that takes the pointer. Later siblings lie over earlier ones and
// children over their parent. Hidden entities, groups that let the pointer
// through and controls that do not react are passed over, so they swallow
// nothing below them; clipped content counts only inside its viewport.
class HitTest {
 public:
  // roots in draw order (the last is on top).
  static Entity* topmost(const std::vector<Entity*>& roots, glm::vec2 screen_point);
  // Whether the element itself takes the pointer (wherever it is).
  static bool takes_pointer(const Rect& r, bool controls_on);
};

}  // namespace engine
