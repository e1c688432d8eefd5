/*
 * Turns an Escape key-down into at most one click per update, on the first interactive button, and
 * none while a blocker is shown.
 */
#include "scenes/build/back_key.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace scenes {

void BackKey::on_update() {
  if (!input().key_down(engine::Key::Escape)) return;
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
