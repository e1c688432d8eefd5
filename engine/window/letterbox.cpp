#include "engine/window/letterbox.h"

namespace engine {

Letterbox Letterbox::fit(glm::ivec2 window, bool upright) {
  window = glm::max(window, glm::ivec2(1));
  Letterbox box;
  box.size = window;
  if (upright == (window.y >= window.x)) return box;
  if (upright) {
    // An upright screen in a wide window: full height, the turned width.
    box.size = {glm::max(window.y * window.y / window.x, 1), window.y};
    box.origin = {(window.x - box.size.x) / 2, 0};
  } else {
    box.size = {window.x, glm::max(window.x * window.x / window.y, 1)};
    box.origin = {0, (window.y - box.size.y) / 2};
  }
  return box;
}

}  // namespace engine
