/*
 * Converts the item's place inside the content into a 0 ... 1 scroll position and applies it at
 * once, without a glide.
 */
#include "game/ui/scroll_to_center.h"

#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/shared/smoothing.h"

namespace game {

namespace {

float share(float offset, float room) { return room > 0.0f ? offset / room : 0.0f; }

}  // namespace

float ScrollToCenter::CalculateNormalizedPosition() {
  engine::ScrollView& view = *scrollRect;
  engine::Rect* content = view.content();
  if (!content) throw engine::MissingReference("content of '" + view.entity().name() + "'");
  glm::vec3 local = content->entity().to_local(targetItem->world_position());
  // The distance the content can travel: 1000 wide in a 400 viewport leaves 600, so an item at 300
  // reads 0.5.
  glm::vec2 room = view.content_size() - view.viewport_size();
  float p = 0.0f;
  // Horizontal wins when both directions are enabled; with neither, the position stays 0.
  if (view.horizontal)
    p = share(local.x, room.x);
  else if (view.vertical)
    p = share(local.y, room.y);
  return clamp01(p);
}

void ScrollToCenter::ScrollToSelectedItem() {
  if (!scrollRect || !targetItem) return;
  float p = CalculateNormalizedPosition();
  // Both axes receive the same value, whichever one it was measured on.
  scrollRect->set_horizontal_position(p);
  scrollRect->set_vertical_position(p);
}

}  // namespace game
