/*
 * Polls the keys on each update; a press that meets a shown blocker is dropped, not kept, and one
 * press clicks at most one button.
 */
#include "scenes/build/back_key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace scenes {

void BackKey::on_update() {
  bool pressed = false;
  for (engine::Key k : keys) pressed = pressed || input().key_down(k);
  if (!pressed) return;
  for (auto& b : blockers)
    if (b && b->shown()) return;
  for (auto& b : buttons) {
    engine::Button* button = b.get();
    if (button && button->interactive()) {
      button->click();
      return;
    }
  }
}

}  // namespace scenes
