#pragma once
#include <functional>

#include "engine/runtime/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace engine {

class Image;
class Rect;

// A value in a range, set by pressing or dragging along the slider. The value
// is always kept in range (and whole, when asked); listeners hear of it only
// when it changes.
class Slider : public Control {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float min() const { return min_; }
  float max() const { return max_; }
  void set_range(float min, float max);  // swapped if given the wrong way round
  bool whole_numbers() const { return whole_; }
  void set_whole_numbers(bool on);
  float value() const { return value_; }
  void set_value(float v);
  void set_value_without_notify(float v);
  // 0 at min, 1 at max.
  float normalized() const;
  void set_normalized(float t) { set_value(min_ + t * (max_ - min_)); }

  int on_change(std::function<void(float)> fn, const Component* owner = nullptr) {
    return changes_.add(std::move(fn), owner);
  }
  void remove_change(int id) { changes_.remove(id); }

  Direction direction = Direction::LeftToRight;
  // Drawn parts kept in step with the value: the fill's fraction follows it,
  // the handle's anchors slide along the track.
  Ref<Image> fill;
  Ref<Rect> handle;
  // The area the pointer maps onto; the slider's own rectangle when unset.
  Ref<Rect> track;

  bool takes_drags() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override { follow(e.position); }
  void on_pointer_drag(const PointerEvent& e) override { follow(e.position); }
  std::string describe() const override;

 protected:
  void on_created() override { show_value(); }

 private:
  float tidy(float v) const;
  void follow(glm::vec2 screen_point);
  void show_value();
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool whole_ = false;
  Handlers<float> changes_;
};

}  // namespace engine
