/*
 * Keeps a component on the animation system's live list while it is shown and wants frames, and
 * takes it off when it is hidden or destroyed. The system is looked up on first showing and
 * remembered.
 */
#include "engine/anim/animated.h"

#include "engine/anim/animations.h"
#include "engine/runtime/runtime.h"

namespace engine {

Animated::~Animated() {
  if (animations_) animations_->leave(*this);
}

void Animated::on_shown() {
  if (!animations_) {
    animations_ = runtime().find_service<Animations>();
    if (!animations_) {
      runtime().log().write("'" + entity().name() +
                            "' has an animation but the runtime has no animation system");
      return;
    }
  }
  refresh();
}

void Animated::on_hidden() {
  if (animations_) animations_->leave(*this);
}

void Animated::on_destroyed() {
  if (animations_) animations_->leave(*this);
}

void Animated::refresh() {
  // Before the first showing there is no system to join; on_shown() comes back here once it has
  // one.
  if (!animations_) return;
  if (is_live() && wants_frames())
    animations_->join(*this);
  else
    animations_->leave(*this);
}

}  // namespace engine
