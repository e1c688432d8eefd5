#include "game/ui/opacity_drag.h"

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/required.h"

namespace game {

void OpacityDrag::on_start() {
  panel = entity().get<engine::Image>();
  std::vector<engine::Button*> found;
  entity().collect_in_children<engine::Button>(found);
  buttons.clear();
  for (engine::Button* b : found) buttons.push_back(engine::Ref<engine::Button>(b));
  currentOpacity = originalOpacity;
}

void OpacityDrag::on_update() {
  // The fade has no floor: a long drag keeps going below 0 and the recovery
  // takes as long, so the panel stays hidden for a while after a long drag.
  if (isDragging)
    currentOpacity -= fadeSpeed * dt();
  else if (currentOpacity < originalOpacity)
    currentOpacity += fadeSpeed * dt();
  else
    return;
  SetOpacity(currentOpacity);
}

void OpacityDrag::SetOpacity(float opacity) {
  panel->colour.a = opacity;
  for (auto& b : buttons) required<engine::Image>(b->entity()).colour.a = opacity;
}

}  // namespace game
