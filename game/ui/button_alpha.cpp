/*
 * Takes the slider's value afresh each frame and replaces the images' full colour, not just their
 * opacity.
 */
#include "game/ui/button_alpha.h"

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/core/required.h"

namespace game {

void buttonAlpha::on_update() {
  alpha = volume->value();
  for (auto& b : buttons) required<engine::Image>(*b).colour = {kGrey, kGrey, kGrey, alpha};
}

}  // namespace game
