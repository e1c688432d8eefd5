/*
 * Steps the bar towards its target each frame while isScrolling is set, and clears the flag on
 * arrival.
 */
#include "game/ui/auto_scroll_panel.h"

#include <cmath>
#include <limits>

#include "engine/ui/rect.h"  // scroll_view.h uses it inline
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"

namespace game {

namespace {

float move_towards(float v, float to, float max_step) {
  // Landing exactly on the target keeps the last step from swinging past it.
  if (std::abs(to - v) <= max_step) return to;
  return v + (to > v ? max_step : -max_step);
}

// Equal up to float rounding.
bool about_equal(float a, float b) {
  // The tiny floor keeps the tolerance above zero, so 0 against 0 still passes the strict
  // comparison below.
  float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                             8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

}  // namespace

void AutoScrollPanel::on_update() {
  if (!isScrolling) return;
  engine::ScrollBar* bar = scrollRect->horizontal_bar();
  if (!bar)
    throw engine::MissingReference("horizontal scroll bar of '" + scrollRect->entity().name() +
                                   "'");
  // At speed 100 and a 0.02 s frame, the step is 2, so any smaller gap closes at once.
  float v = move_towards(bar->value(), targetScrollValue, scrollSpeed * dt());
  bar->set_value(v);
  if (about_equal(targetScrollValue, v)) isScrolling = false;
}

}  // namespace game
