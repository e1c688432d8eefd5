/*
 * Switches an element between its captured landscape place and its portrait one when the screen's
 * orientation changes, keeping its size.
 */
#include "engine/ui/portrait_place.h"

#include "engine/runtime/entity.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

void PortraitPlace::apply() {
  auto* r = entity().get<Rect>();
  Canvas* canvas = runtime().find_service<Canvas>();
  if (!r || !canvas) return;
  // Captured once, before the first move; a later capture could take the portrait place for the
  // landscape one.
  if (!captured_) {
    landscape_anchor_ = r->anchor_min();
    landscape_position_ = r->anchored_position();
    captured_ = true;
  }
  bool portrait = canvas->orientation() == Canvas::Orientation::Portrait;
  if (portrait == portrait_ && r->anchor_min() == (portrait ? anchor : landscape_anchor_)) return;
  portrait_ = portrait;
  // Read before the anchors change, because the size can depend on them.
  glm::vec2 size = r->size();
  glm::vec2 a = portrait ? anchor : landscape_anchor_;
  r->set_anchors(a, a);
  r->set_size_offset(size);
  r->set_anchored_position(portrait ? position : landscape_position_);
}

}  // namespace engine
