#pragma once
#include "engine/runtime/ref.h"
#include "engine/ui/value_control.h"

namespace engine {

class Image;
class Rect;

// A value in a range, set by pressing or dragging along the slider. The value
// is always kept in range (and whole, when asked); listeners hear of it only
// when it changes.
class Slider : public ValueControl {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() : ValueControl("slider change") {}

  float min() const { return min_; }
  float max() const { return max_; }
  void set_range(float min, float max);  // swapped if given the wrong way round
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool on);
  // 0 at min, 1 at max.
  float normalized() const;
  void set_normalized(float t) { set_value(min_ + t * (max_ - min_)); }

  Direction direction = Direction::LeftToRight;
  // Drawn parts kept in step with the value: the fill's fraction follows it,
  // the handle's anchors slide along the track.
  Ref<Image> fill;
  Ref<Rect> handle;
  // The area the pointer maps onto; the slider's own rectangle when unset.
  Ref<Rect> track;

  std::string describe() const override;

 protected:
  float tidy(float v) const override;
  void follow(glm::vec2 screen_point) override;
  void show_value() override;

 private:
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
};

}  // namespace engine
