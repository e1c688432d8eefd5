#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where the game's screen sits in the window, in drawable pixels from the
// bottom left. A window keeps its size: a scene that wants the other way up
// is drawn that way up inside it, as large as fits, with bars either side
// (or above and below), the shape of the window turned a quarter.
struct Letterbox {
  glm::ivec2 origin{0};
  glm::ivec2 size{1};

  static Letterbox fit(glm::ivec2 window, bool upright);
  // A point of the window in the screen's pixels (outside it when on a bar).
  glm::vec2 to_screen(glm::vec2 window_point) const { return window_point - glm::vec2(origin); }
};

}  // namespace engine
