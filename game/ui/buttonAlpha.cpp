/*
 * Overwrites each button image's whole colour every frame, so a tint set elsewhere does not last.
 */
#include "game/ui/buttonAlpha.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/shared/need.h"

namespace game {

void buttonAlpha::on_update() {
  alpha = volume->value();
  for (auto& b : buttons) need<engine::Image>(*b).colour = {kGrey, kGrey, kGrey, alpha};
}

}  // namespace game
