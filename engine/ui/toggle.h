#pragma once
#include "engine/runtime/ref.h"
#include "engine/ui/button.h"

namespace engine {

// An on/off switch: each click flips it. Its mark (a child, usually) is shown
// while it is on.
class Toggle : public Button {
 public:
  bool on() const { return on_; }
  void set_on(bool on);                 // listeners hear of a change
  void set_on_without_notify(bool on);  // for setting up a screen
  int on_change(std::function<void(bool)> fn, const Component* owner = nullptr) {
    return changes_.add(std::move(fn), owner);
  }
  Ref<Entity> mark;

  std::string describe() const override { return on_ ? "toggle on" : "toggle off"; }

 protected:
  void clicked() override { set_on(!on_); }
  void on_created() override { show_mark(); }

 private:
  void show_mark();
  bool on_ = false;
  Handlers<bool> changes_;
};

}  // namespace engine
