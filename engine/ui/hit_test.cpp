/*
 * Searches the tree in the reverse of draw order, so the first element that accepts the point is
 * the topmost one and ends the search. Matrices, sizes and clips are built on the way down as for
 * drawing, together with a flag for whether the groups so far leave controls on.
 */
#include "engine/ui/hit_test.h"

#include "engine/runtime/entity.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

namespace {

struct Search {
  glm::vec2 p;
  Entity* visit(Entity& e, const glm::mat4& parent, const glm::vec2* parent_size,
                const ScreenRect* clip, bool controls_on) {
    if (!e.shown()) return nullptr;
    Rect* r = e.get<Rect>();
    Group* g = r ? r->parts().group : e.get<Group>();
    if (g) {
      // Gives up the whole branch, children included, so the search goes on with whatever lies
      // below the group.
      if (!g->catches_pointer) return nullptr;
      controls_on = controls_on && g->interactable;
    }
    glm::mat4 m = UiMatrix::compose(parent, UiMatrix::local(e));
    ScreenRect area;
    glm::vec2 size;
    if (r) {
      ScreenRect local = r->local_rect_within(parent_size);
      size = local.size();
      area = UiMatrix::bounds(m, local);
    }
    ScreenRect inner;
    const ScreenRect* child_clip = clip;
    if (r && r->clips_children) {
      if (!area.contains(p)) return nullptr;  // nothing inside shows here
      inner = clip ? clip->intersect(area) : area;
      child_clip = &inner;
    }
    const auto& kids = e.children();
    // Children are tried before their parent, and even when the point is outside the parent's
    // area, since they may stick out of it unless it clips.
    for (size_t i = kids.size(); i-- > 0;)
      if (Entity* hit = visit(*kids[i], m, r ? &size : nullptr, child_clip, controls_on))
        return hit;
    // Tests the clip from above, not inner, which is meant for the children.
    if (!r || !area.contains(p) || (clip && !clip->contains(p))) return nullptr;
    return HitTest::takes_pointer(*r, controls_on) ? &e : nullptr;
  }
};

}  // namespace

bool HitTest::takes_pointer(const Rect& r, bool controls_on) {
  const UiParts& parts = r.parts();
  // Any one reacting control is enough. With controls present the picture and the Rect's own
  // switch are not consulted; they count only for elements without controls.
  if (!parts.controls.empty()) {
    // A control decides for its element: one that does not react lets the
    // pointer through, even where its picture is drawn.
    for (const Control* c : parts.controls)
      if (controls_on && c->interactable() && c->active()) return true;
    return false;
  }
  return (parts.image && parts.image->catches_pointer) || r.catches_pointer;
}

Entity* HitTest::topmost(const std::vector<Entity*>& roots, glm::vec2 p) {
  Search s{p};
  for (size_t i = roots.size(); i-- > 0;) {
    Entity* root = roots[i];
    glm::mat4 above = root->parent() ? root->parent()->world_matrix() : glm::mat4(1.0f);
    // Starts with the groups on and above the root, since visit() sees only those from the root
    // down.
    if (Entity* hit = s.visit(*root, above, nullptr, nullptr, Group::interactable_at(*root)))
      return hit;
  }
  return nullptr;
}

}  // namespace engine
