/*
 * Keeps the fuel level and, through static flags, the HUD's fuel panel in step with it. Each
 * update draws the gauge from health first, then advances a refill, then either raises the
 * low-fuel alarm or burns fuel.
 */
#include "game/city/fuelbar.h"

#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "game/city/control_button.h"
#include "game/core/required.h"

namespace game {

float fuelbar::health = 0.0f;
float fuelbar::Gethealth = 0.0f;

namespace {

// A frame's burn, whatever the speed, the engine or the time scale.
constexpr float kBurn = 0.001f;
constexpr float kLowMark = 0.05f;

ControlButton& hud() {
  if (!ControlButton::Instance) throw engine::MissingReference("ControlButton.Instance");
  return *ControlButton::Instance;
}

}  // namespace

void fuelbar::on_start() {
  healthBar = engine::Ref<engine::Image>(required<engine::Image>(entity()));
  health = maxhealth;
}

void fuelbar::on_update() {
  healthBar->set_fill(health / maxhealth);
  float fill = healthBar->fill();
  if (ControlButton::fuelfull && fill <= 1.0f) {
    hud().fuelclose();
    // From the mark at 5 units, about 95 frames of one unit each reach 100; the frame after that
    // brings the sound back and ends the refill.
    if (health >= 100.0f) {
      audio().set_master_volume(1);
      ControlButton::fuelfull = false;
    } else {
      health += 1.0f;
    }
  }
  if (fill <= kLowMark) {
    audio().set_master_volume(0);
    hud().fuel();
    return;
  }
  if (!ControlButton::fuelfull) health -= kBurn;
}

}  // namespace game
