/*
 * Places the handle by its anchors from the value and the handle's share, and turns a pointer
 * position back into a value. Both ways use the length the handle leaves free, 1 - size_ of the
 * bar.
 */
#include "engine/ui/scroll_bar.h"

#include <cstdio>

#include "engine/runtime/fraction.h"
#include "engine/ui/rect.h"

namespace engine {

float ScrollBar::tidy(float v) const { return clamp01(v); }

void ScrollBar::set_size(float s) {
  size_ = clamp01(s);
  show_value();
}

// The pointer holds the middle of the handle.
void ScrollBar::follow(glm::vec2 p) {
  if (!interactive()) return;
  const Rect* own = entity().get<Rect>();
  if (!own) return;
  ScreenRect r = own->screen_rect();
  bool across = direction == Direction::LeftToRight;
  float len = across ? r.width() : r.height();
  float room = len * (1.0f - size_);
  // A handle filling the bar has nowhere to go, and the division below needs room.
  if (room <= 0.0f) return;
  float at = across ? p.x - r.min.x : p.y - r.min.y;
  // With length 200 and size_ 0.2, room is 160, so a pointer at 100 gives (100 - 20) / 160 = 0.5.
  set_value((at - len * size_ * 0.5f) / room);
}

void ScrollBar::show_value() {
  Rect* h = handle.get();
  if (!h) return;
  float lo = value_ * (1.0f - size_), hi = lo + size_;
  glm::vec2 a = h->anchor_min(), b = h->anchor_max();
  if (direction == Direction::LeftToRight)
    a.x = lo, b.x = hi;
  else
    a.y = lo, b.y = hi;
  h->set_anchors(a, b);
}

std::string ScrollBar::describe() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "scroll bar %.3f", value_);
  return buf;
}

}  // namespace engine
