#pragma once
#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace engine {

// A control holding one number that the pointer sets by pressing or dragging
// along it: the slider and the scroll bar. Each kind keeps the value tidy (in
// its range) and draws it; listeners hear of the value only when it changes.
class ValueControl : public Control {
 public:
  float value() const { return value_; }
  void set_value(float v);  // tidied first; listeners hear of a change
  void set_value_without_notify(float v);

  int on_change(std::function<void(float)> fn, const Component* owner = nullptr) {
    return changes_.add(std::move(fn), owner);
  }
  void remove_change(int id) { changes_.remove(id); }

  bool takes_drags() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override { follow(e.position); }
  void on_pointer_drag(const PointerEvent& e) override { follow(e.position); }

 protected:
  // change_hook names a change in the development log when a listener faults.
  explicit ValueControl(const char* change_hook) : change_hook_(change_hook) {}
  void on_created() override { show_value(); }
  // The value as this kind keeps it.
  virtual float tidy(float v) const = 0;
  // Sets the value from the pointer at this screen point.
  virtual void follow(glm::vec2 screen_point) = 0;
  // Keeps the drawn parts on the value.
  virtual void show_value() = 0;

  float value_ = 0.0f;

 private:
  const char* change_hook_;
  Handlers<float> changes_;
};

}  // namespace engine
