/*
 * Works out an element's size and place from its parent's rectangle whenever they are asked for,
 * and sets them. The entity's local position is the stored place; the anchored position is derived
 * from it by subtracting a reference point that depends on the parent's size and pivot and on the
 * element's own anchors and pivot. A change of shape moves such reference points, so the shape
 * setters go through reshape(), which reads the anchored positions first and writes them back
 * afterwards.
 */
#include "engine/ui/rect.h"

#include <utility>
#include <vector>

#include "engine/runtime/entity.h"
#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

namespace {

void collect_below(const Entity& e, std::vector<std::pair<Rect*, glm::vec2>>& out) {
  for (Entity* c : e.children()) {
    Rect* r = c->get<Rect>();
    if (!r) continue;  // a plain entity breaks the layout chain
    out.push_back({r, r->anchored_position()});
    collect_below(*c, out);
  }
}

}  // namespace

// The positions must be read before change() runs, while the old shape still gives their true
// values. The order of restoring does not matter, since a reference point depends on sizes and
// pivots above it, not on positions.
template <class F>
void Rect::reshape(F&& change, bool keep_own) {
  std::vector<std::pair<Rect*, glm::vec2>> saved;
  if (keep_own) saved.push_back({this, anchored_position()});
  collect_below(entity(), saved);
  change();
  for (auto& [r, p] : saved) r->set_anchored_position(p);
}

void Rect::set_anchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchor_min_ && max == anchor_max_) return;
  reshape(
      [&] {
        anchor_min_ = min;
        anchor_max_ = max;
      },
      true);
}

void Rect::set_pivot(glm::vec2 p) {
  if (p == pivot_) return;
  // The pivot point stays put and the box shifts around it: with meeting anchors and a width of
  // 100, going from pivot 0.5 to 0 turns a span of -50 ... 50 into 0 ... 100.
  reshape([&] { pivot_ = p; }, true);
}

void Rect::set_size_offset(glm::vec2 s) {
  if (s == size_offset_) return;
  // The element's own reference point does not use its size offset, so its own position needs no
  // restoring.
  reshape([&] { size_offset_ = s; }, false);
}

// Recurses up to the topmost rectangle. In a parent 800 wide, anchors 0.25 and 0.75 with an offset
// of 20 give 400 + 20 = 420; with no parent rectangle the offset is the whole size.
glm::vec2 Rect::size() const {
  Rect* p = parent_rect();
  glm::vec2 span = p ? (anchor_max_ - anchor_min_) * p->size() : glm::vec2(0.0f);
  return span + size_offset_;
}

// Puts the whole difference into the offset, leaving the anchors alone: from 420 with offset 20,
// asking for 300 makes the offset -100.
void Rect::set_size(glm::vec2 s) { set_size_offset(size_offset_ + (s - size())); }

glm::vec2 Rect::anchor_reference() const {
  Rect* p = parent_rect();
  if (!p) return glm::vec2(0.0f);
  ScreenRect pr = p->local_rect();
  glm::vec2 lo = pr.min + anchor_min_ * pr.size();
  glm::vec2 hi = pr.min + anchor_max_ * pr.size();
  return lo + (hi - lo) * pivot_;
}

glm::vec2 Rect::anchored_position() const {
  return glm::vec2(entity().local_position()) - anchor_reference();
}

void Rect::set_anchored_position(glm::vec2 p) {
  glm::vec2 local = anchor_reference() + p;
  Entity& e = entity();
  e.set_local_position({local.x, local.y, e.local_position().z});
}

void Rect::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  set_anchors(anchor, anchor);
  set_pivot(anchor);
  set_size_offset(size);
  set_anchored_position(position);
}

void Rect::fill_parent(float inset) {
  set_anchors(glm::vec2(0.0f), glm::vec2(1.0f));
  set_pivot(glm::vec2(0.5f));
  // An inset of 10 in a parent 800 wide gives an offset of -20 and a size of 780; centred, that
  // leaves 10 on each side.
  set_size_offset(glm::vec2(-2.0f * inset));
  set_anchored_position(glm::vec2(0.0f));
}

// Must agree with size() and local_rect(), but spares the climb through the parents.
ScreenRect Rect::local_rect_within(const glm::vec2* parent_size) const {
  glm::vec2 s = size_offset_;
  if (parent_size) s += (anchor_max_ - anchor_min_) * *parent_size;
  glm::vec2 lo = -pivot_ * s;
  return {lo, lo + s};
}

ScreenRect Rect::local_rect() const {
  glm::vec2 s = size();
  glm::vec2 lo = -pivot_ * s;
  return {lo, lo + s};
}

ScreenRect Rect::screen_rect() const {
  return UiMatrix::bounds(entity().world_matrix(), local_rect());
}

glm::vec3 Rect::world_position() const { return entity().position(); }
void Rect::set_world_position(glm::vec3 p) { entity().set_position(p); }

const UiParts& Rect::parts() const {
  const auto& comps = entity().components();
  // The component count is the key of this cache; a different count rebuilds it. The first group,
  // image and label found are taken, but all controls are kept.
  if (parts_.count == comps.size()) return parts_;
  parts_ = UiParts{};
  parts_.count = comps.size();
  for (auto& c : comps) {
    Component* x = c.get();
    if (auto* g = dynamic_cast<Group*>(x); g && !parts_.group) parts_.group = g;
    if (auto* i = dynamic_cast<Image*>(x); i && !parts_.image) parts_.image = i;
    if (auto* l = dynamic_cast<Label*>(x); l && !parts_.label) parts_.label = l;
    if (auto* k = dynamic_cast<Control*>(x)) parts_.controls.push_back(k);
  }
  return parts_;
}

Rect* Rect::parent_rect() const {
  Entity* p = entity().parent();
  return p ? p->get<Rect>() : nullptr;
}

}  // namespace engine
