#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace engine {

// Colours are RGBA floats 0 … 1 (glm::vec4). Helpers to read and write them as
// text.
class Colour {
 public:
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain name ("red", "orange").
  // Nothing when the text is neither.
  static std::optional<glm::vec4> parse_html(const std::string& text);
  // "#RRGGBB", with "AA" added when not opaque.
  static std::string hex(glm::vec4 c);
  static std::string hex(glm::vec3 c) { return hex(glm::vec4(c, 1.0f)); }
};

}  // namespace engine
