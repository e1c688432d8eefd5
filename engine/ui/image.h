#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/runtime/component.h"

namespace engine {

// A picture (by name) tinted by a colour, drawn in its rectangle. The fill
// fraction shows part of it, for gauges and bars; it is always kept in 0 ... 1.
class Image : public Component {
 public:
  enum class FillMethod {
    Whole,       // the fill fraction is kept but the whole picture is drawn
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial,      // clockwise from the top
  };

  Image() = default;
  explicit Image(std::string picture_name) : picture(std::move(picture_name)) {}

  float fill() const { return fill_; }
  void set_fill(float f);

  std::string picture;  // empty: a plain rectangle of the colour
  // Alpha may be set outside 0 ... 1 by fading scripts; drawn_alpha() clamps.
  glm::vec4 colour{1.0f};
  FillMethod fill_method = FillMethod::Whole;
  // Takes the pointer where it is drawn, so what lies below does not.
  bool catches_pointer = true;

  float drawn_alpha() const;
  std::string describe() const override;

 private:
  float fill_ = 1.0f;
};

}  // namespace engine
