#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// A picture for the interface: premultiplied RGBA8, rows from the bottom (so
// texture coordinate 0,0 is its bottom-left corner). A non-zero border is the
// width in pixels of edges that keep their size when the picture is stretched
// (rounded panels and bars), the middle stretching.
struct Picture {
  std::string name;
  int width = 0, height = 0;
  int border = 0;
  std::vector<uint8_t> pixels;

  glm::vec4 at(int x, int y) const {
    const uint8_t* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
  }
};

}  // namespace engine
