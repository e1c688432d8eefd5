/*
 * Keeps a button's click listeners and runs them when it is clicked while interactive. Listeners
 * with a fixed argument are wrapped into plain ones, so all share one list and one set of ids.
 */
#include "engine/ui/button.h"

#include <utility>

namespace engine {

int Button::on_click(std::function<void()> fn, const Component* owner) {
  return clicks_.add(std::move(fn), owner);
}

int Button::on_click_with(std::function<void(int)> fn, int arg, const Component* owner) {
  // The argument is stored with the listener, so later changes to the caller's variable do not
  // reach it.
  return clicks_.add([fn = std::move(fn), arg] { fn(arg); }, owner);
}

int Button::on_click_with(std::function<void(float)> fn, float arg, const Component* owner) {
  return clicks_.add([fn = std::move(fn), arg] { fn(arg); }, owner);
}

int Button::on_click_with(std::function<void(const std::string&)> fn, std::string arg,
                          const Component* owner) {
  return clicks_.add([fn = std::move(fn), arg = std::move(arg)] { fn(arg); }, owner);
}

bool Button::click() {
  if (!interactive()) return false;
  // The subclass hook runs before the listeners, which therefore see its effects.
  clicked();
  clicks_.call(*this, "click");
  return true;
}

Button::Look Button::look() const {
  // Disabled wins over pressed, even while a pointer still holds the button.
  if (!interactive()) return Look::Disabled;
  return pressers_ > 0 ? Look::Pressed : Look::Normal;
}

std::string Button::describe() const { return interactive() ? "button" : "button (disabled)"; }

}  // namespace engine
