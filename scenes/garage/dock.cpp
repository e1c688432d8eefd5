/*
 * Creates interface groups whose rects are anchored to an edge or point of the parent.
 */
#include "scenes/garage/dock.h"

#include "engine/runtime/scene.h"
#include "engine/ui/rect.h"

namespace scenes {

engine::Entity& dock(engine::Scene& scene, engine::Entity& parent, std::string name,
                     glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::Entity& e = scene.create(std::move(name), &parent);
  e.add<engine::Rect>().place(anchor, offset, size);
  return e;
}

engine::Entity& edge_band(engine::Scene& scene, engine::Entity& parent, std::string name, bool top,
                          float height) {
  engine::Entity& e = scene.create(std::move(name), &parent);
  auto& r = e.add<engine::Rect>();
  // One y serves as both anchor and pivot: at 1 the band hangs down from the top edge, at 0 it
  // rises from the bottom.
  float y = top ? 1.0f : 0.0f;
  r.set_anchors({0.0f, y}, {1.0f, y});
  r.set_pivot({0.5f, y});
  // The anchors already span the parent's width, so the x offset is 0.
  r.set_size_offset({0.0f, height});
  r.set_anchored_position({0.0f, 0.0f});
  return e;
}

}  // namespace scenes
