/*
 * Stores two places per element and applies the matching one only when the canvas's orientation
 * differs from the last applied.
 */
#include "scenes/menu/two_way_layout.h"

#include "engine/runtime/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace scenes {

void TwoWayLayout::add(engine::Entity& element, Place portrait) {
  const auto& r = *element.get<engine::Rect>();
  // Read at this moment, so the element needs its Rect and its final landscape place before add().
  Place landscape{r.anchor_min(), r.anchored_position(), r.size_offset()};
  items_.push_back({engine::Ref<engine::Entity>(element), landscape, portrait});
  // Matches neither orientation, so the next update lays out everything again, late additions
  // included.
  applied_ = -1;
}

void TwoWayLayout::on_update() {
  bool portrait = canvas().orientation() == engine::Canvas::Orientation::Portrait;
  if (applied_ == static_cast<int>(portrait)) return;
  applied_ = static_cast<int>(portrait);
  for (const Item& item : items_) {
    engine::Entity* e = item.element.get();
    auto* rect = e ? e->get<engine::Rect>() : nullptr;
    // Elements destroyed since add() are skipped.
    if (!rect) continue;
    const Place& p = portrait ? item.portrait : item.landscape;
    rect->place(p.anchor, p.at, p.size);
  }
}

}  // namespace scenes
