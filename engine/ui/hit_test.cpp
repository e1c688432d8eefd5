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
  Entity* visit(Entity& e, const glm::mat4& parent, const ScreenRect* clip, bool controls_on) {
    if (!e.shown()) return nullptr;
    if (auto* g = e.get<Group>()) {
      if (!g->catches_pointer) return nullptr;
      controls_on = controls_on && g->interactable;
    }
    glm::mat4 m = parent * UiMatrix::local(e);
    Rect* r = e.get<Rect>();
    ScreenRect area;
    if (r) area = UiMatrix::bounds(m, r->local_rect());
    ScreenRect inner;
    const ScreenRect* child_clip = clip;
    if (r && r->clips_children) {
      if (!area.contains(p)) return nullptr;  // nothing inside shows here
      inner = clip ? clip->intersect(area) : area;
      child_clip = &inner;
    }
    const auto& kids = e.children();
    for (size_t i = kids.size(); i-- > 0;)
      if (Entity* hit = visit(*kids[i], m, child_clip, controls_on)) return hit;
    if (!r || !area.contains(p) || (clip && !clip->contains(p))) return nullptr;
    return HitTest::takes_pointer(e, controls_on) ? &e : nullptr;
  }
};

}  // namespace

bool HitTest::takes_pointer(const Entity& e, bool controls_on) {
  bool has_control = false;
  bool catches = false;
  for (auto& c : e.components()) {
    if (auto* ctl = dynamic_cast<const Control*>(c.get())) {
      has_control = true;
      if (controls_on && ctl->interactable() && ctl->active()) return true;
    } else if (auto* img = dynamic_cast<const Image*>(c.get())) {
      catches = catches || img->catches_pointer;
    } else if (auto* r = dynamic_cast<const Rect*>(c.get())) {
      catches = catches || r->catches_pointer;
    }
  }
  return !has_control && catches;
}

Entity* HitTest::topmost(const std::vector<Entity*>& roots, glm::vec2 p) {
  Search s{p};
  for (size_t i = roots.size(); i-- > 0;) {
    Entity* root = roots[i];
    glm::mat4 above = root->parent() ? root->parent()->world_matrix() : glm::mat4(1.0f);
    if (Entity* hit = s.visit(*root, above, nullptr, Group::interactable_at(*root))) return hit;
  }
  return nullptr;
}

}  // namespace engine
