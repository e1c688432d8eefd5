#pragma once
#include "engine/runtime/ref.h"
#include "engine/ui/value_control.h"

namespace engine {

class Rect;

// A scroll bar: a value 0 ... 1 (0 at the left or bottom) and a handle whose
// length is the visible share of the content. Linked to a scroll view, each
// follows the other.
class ScrollBar : public ValueControl {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  ScrollBar() : ValueControl("scroll bar change") {}

  // The handle's share of the bar, 0 ... 1.
  float size() const { return size_; }
  void set_size(float s);

  Direction direction = Direction::LeftToRight;
  Ref<Rect> handle;  // its anchors are kept on the value

  std::string describe() const override;

 protected:
  float tidy(float v) const override;  // kept in 0 ... 1
  void follow(glm::vec2 screen_point) override;
  void show_value() override;

 private:
  float size_ = 0.2f;
};

}  // namespace engine
