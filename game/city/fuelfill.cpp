/*
 * Moves the panel's gauge while ControlButton::fuelfull is up, keeping its level in a fuelbar
 * static so that it carries over when the panel is hidden.
 */
#include "game/city/fuelfill.h"

#include <string>

#include "engine/runtime/log.h"
#include "engine/ui/image.h"
#include "game/city/control_button.h"
#include "game/city/fuelbar.h"
#include "game/core/required.h"

namespace game {

void fuelfill::on_shown() {
  healthBar = engine::Ref<engine::Image>(required<engine::Image>(entity()));
  healthBar->set_fill(fuelbar::Gethealth);
}

void fuelfill::on_update() {
  if (ControlButton::fuelfull) {
    log().write("kkkk" + std::to_string(fuelbar::Gethealth));
    // Starting at 0, the level goes 0.4, 0.8, 1.2, so the third frame reaches full.
    fuelbar::Gethealth += 0.4f;
    healthBar->set_fill(fuelbar::Gethealth);
  }
  if (healthBar->fill() >= 1.0f) {
    if (!ControlButton::Instance) throw engine::MissingReference("ControlButton.Instance");
    ControlButton::Instance->fuelclose();
  }
}

}  // namespace game
