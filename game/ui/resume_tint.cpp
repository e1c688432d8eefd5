/*
 * Replaces red, green and blue but keeps alpha; entries past the shorter list, empty ones and
 * those without an image are skipped.
 */
#include "game/ui/resume_tint.h"

#include "engine/ui/image.h"

namespace game {

void ResumeTint::on_hidden() {
  for (int i = 0; i < controls.count() && i < colours.count(); ++i) {
    auto* image = controls[i] ? controls[i]->get<engine::Image>() : nullptr;
    if (!image) continue;
    image->colour = glm::vec4(colours[i], image->colour.a);
  }
}

}  // namespace game
