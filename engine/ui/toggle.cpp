/*
 * Keeps the mark's visibility in step with the flag, and calls listeners only when the flag
 * changes.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::set_on(bool on) {
  if (on == on_) return;
  set_on_without_notify(on);
  changes_.call(*this, "toggle change", on_);
}

void Toggle::set_on_without_notify(bool on) {
  on_ = on;
  show_mark();
}

void Toggle::show_mark() {
  if (Entity* m = mark.get()) m->set_shown(on_);
}

}  // namespace engine
