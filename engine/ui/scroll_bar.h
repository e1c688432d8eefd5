#pragma once
#include <functional>

#include "engine/runtime/ref.h"
#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace engine {

class Rect;

// A scroll bar: a value 0 ... 1 (0 at the left or bottom) and a handle whose
// length is the visible share of the content. Linked to a scroll view, each
// follows the other.
class ScrollBar : public Control {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  float value() const { return value_; }
  void set_value(float v);  // kept in 0 ... 1; listeners hear of a change
  void set_value_without_notify(float v);
  // The handle's share of the bar, 0 ... 1.
  float size() const { return size_; }
  void set_size(float s);

  int on_change(std::function<void(float)> fn, const Component* owner = nullptr) {
    return changes_.add(std::move(fn), owner);
  }
  void remove_change(int id) { changes_.remove(id); }

  Direction direction = Direction::LeftToRight;
  Ref<Rect> handle;  // its anchors are kept on the value

  bool takes_drags() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override { follow(e.position); }
  void on_pointer_drag(const PointerEvent& e) override { follow(e.position); }
  std::string describe() const override;

 protected:
  void on_created() override { show_value(); }

 private:
  void follow(glm::vec2 screen_point);
  void show_value();
  float value_ = 0.0f;
  float size_ = 0.2f;
  Handlers<float> changes_;
};

}  // namespace engine
