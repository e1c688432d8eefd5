/*
 * Tells subclasses about the control's own switch only when it really changes; groups above are
 * asked afresh on each query.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"

namespace engine {

void Control::set_interactable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  interactable_changed();
}

bool Control::interactive() const {
  return interactable_ && active() && Group::interactable_at(entity());
}

}  // namespace engine
