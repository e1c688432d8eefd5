#include "engine/ui/edge_pin.h"

#include <algorithm>

#include "engine/runtime/entity.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

bool fills_parent(const Rect& r) {
  return r.anchor_min() == glm::vec2(0.0f) && r.anchor_max() == glm::vec2(1.0f);
}

// The anchor of the third a reference coordinate lies in.
float third(float at, float length) {
  if (at < length / 3.0f) return 0.0f;
  if (at > length * 2.0f / 3.0f) return 1.0f;
  return 0.5f;
}

void pin_children(Entity& screen, glm::vec2 reference) {
  for (Entity* child : screen.children()) {
    auto* r = child->get<Rect>();
    if (!r || r->anchor_min() != glm::vec2(0.5f) || r->anchor_max() != glm::vec2(0.5f)) continue;
    glm::vec2 at = r->anchored_position() + reference * 0.5f;  // from the bottom left
    glm::vec2 anchor{third(at.x, reference.x), third(at.y, reference.y)};
    glm::vec2 size = r->size();
    r->set_anchors(anchor, anchor);
    r->set_size_offset(size);
    r->set_anchored_position(at - anchor * reference);
    // A centred box wider than the short side would hang off a portrait screen.
    if (anchor.x == 0.5f && size.x > reference.y && !child->get<ShrinkToFit>())
      child->add<ShrinkToFit>();
  }
}

void walk(Entity& e, glm::vec2 reference) {
  if (auto* r = e.get<Rect>(); r && fills_parent(*r)) pin_children(e, reference);
  for (Entity* c : e.children()) walk(*c, reference);
}

}  // namespace

void pin_to_edges(Entity& root, glm::vec2 reference) {
  // The root is the screen itself, whatever its own anchors say.
  if (auto* r = root.get<Rect>(); r && !fills_parent(*r)) pin_children(root, reference);
  walk(root, reference);
}

void ShrinkToFit::fit() {
  auto* r = entity().get<Rect>();
  Rect* parent = r ? r->parent_rect() : nullptr;
  if (!parent) return;
  glm::vec2 room = parent->size() - glm::vec2(2.0f * margin);
  glm::vec2 size = r->size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  float s = std::min({1.0f, room.x / size.x, room.y / size.y});
  entity().set_local_scale(glm::vec3(std::max(s, 0.1f), std::max(s, 0.1f), 1.0f));
}

}  // namespace engine
