#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/component.h"

namespace engine {

// Where text sits in its rectangle.
// clang-format off
enum class TextAlign {
  TopLeft,    Top,    TopRight,
  Left,       Center, Right,
  BottomLeft, Bottom, BottomRight
};
// clang-format on

// A line (or lines) of text in its rectangle. Scene dumps show the text.
class Label : public Component {
 public:
  Label() = default;
  explicit Label(std::string t) : text(std::move(t)) {}

  std::string text;
  float font_size = 36.0f;  // canvas units
  glm::vec4 colour{1.0f};   // alpha multiplies with the groups above
  TextAlign align = TextAlign::Center;

  std::string describe() const override { return "\"" + text + "\""; }
};

}  // namespace engine
