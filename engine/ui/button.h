#pragma once
#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/handlers.h"

namespace engine {

// A button: a press and a release of one pointer on it, while it reacts,
// clicks it. The canvas does the pointer work; click() is the same click for
// scripted play.
class Button : public Control {
 public:
  enum class Look { Normal, Pressed, Disabled };

  // Listeners, called in the order added. owner: see Handlers.
  int on_click(std::function<void()> fn, const Component* owner = nullptr);
  // A listener with an argument fixed on the button (a level number, a scene
  // or item name), as the game's buttons carry them.
  int on_click_with(std::function<void(int)> fn, int arg, const Component* owner = nullptr);
  int on_click_with(std::function<void(float)> fn, float arg, const Component* owner = nullptr);
  int on_click_with(std::function<void(const std::string&)> fn, std::string arg,
                    const Component* owner = nullptr);
  void remove_click(int id) { clicks_.remove(id); }
  void clear_clicks() { clicks_.clear(); }
  size_t click_count() const { return clicks_.size(); }

  // Clicks it if it reacts; false if it does not.
  bool click();

  Look look() const;
  bool pressed() const { return pressers_ > 0; }
  // The canvas marks the pointers holding it down.
  void press_began() { ++pressers_; }
  void press_ended() {
    if (pressers_ > 0) --pressers_;
  }

  std::string describe() const override;

 protected:
  virtual void clicked() {}
  void on_hidden() override { pressers_ = 0; }

 private:
  Handlers<> clicks_;
  int pressers_ = 0;
};

}  // namespace engine
