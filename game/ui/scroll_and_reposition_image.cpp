/*
 * Places the image at its target on start, then eases it to a freshly computed target after each
 * ScrollToSelectedCenter call.
 */
#include "game/ui/scroll_and_reposition_image.h"

#include "engine/ui/rect.h"
#include "game/shared/smoothing.h"

namespace game {

glm::vec2 ScrollAndRepositionImage::target() const {
  // An anchor of (0.5, 0.25) on an 800 by 600 panel gives (400, 150).
  return selectedCenterAnchor * panelRect->size();
}

void ScrollAndRepositionImage::on_start() {
  targetPosition = target();
  imageRect->set_anchored_position(targetPosition);
}

void ScrollAndRepositionImage::ScrollToSelectedCenter() {
  // Taken again here because the anchor or panel size may have changed since the last call.
  targetPosition = target();
  isScrolling = true;
}

void ScrollAndRepositionImage::on_update() {
  if (!isScrolling) return;
  engine::Rect& img = *imageRect;
  img.set_anchored_position(
      approach(img.anchored_position(), targetPosition, follow_fraction(kRate, dt())));
  if (glm::distance(img.anchored_position(), targetPosition) < kCloseEnough) isScrolling = false;
}

}  // namespace game
