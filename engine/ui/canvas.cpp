/*
 * Keeps the ordered list of UI roots and fits them to the screen. Roots are stored by entity id
 * and looked up at each use, so a destroyed one is skipped rather than followed through a stale
 * pointer. Hit tests and drawing both work from this same list, and each frame the canvas applies
 * the input and routes it to the roots. A change of screen size or scale mode refits them all.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <memory>

#include "engine/input/input.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/draw_walk.h"
#include "engine/ui/hit_test.h"

namespace engine {

Canvas& Canvas::install(Runtime& rt) {
  if (Canvas* have = rt.find_service<Canvas>()) return *have;  // one per runtime
  auto owned = std::make_unique<Canvas>();
  Canvas& c = *owned;
  rt.own<Canvas>(std::move(owned));
  rt.add_system(c);
  return c;
}

void Canvas::set_screen_size(glm::vec2 pixels) {
  pixels = glm::max(pixels, glm::vec2(1.0f));  // a minimised window must not divide by zero
  if (pixels == screen_) return;
  screen_ = pixels;
  refit();
}

Canvas::Orientation Canvas::orientation() const {
  return screen_.y > screen_.x ? Orientation::Portrait : Orientation::Landscape;
}

glm::vec2 Canvas::reference_size() const {
  glm::vec2 r = kLandscapeReference;
  // The reference is turned with the screen, its width and height swapped; a square screen counts
  // as landscape.
  return orientation() == Orientation::Portrait ? glm::vec2(r.y, r.x) : r;
}

void Canvas::set_scale_mode(ScaleMode m) {
  if (m == mode_) return;
  mode_ = m;
  refit();
}

// With the screen 1.5 times the reference's width and 2 times its height, MatchWidth gives 1.5,
// MatchHeight 2, and Fit the smaller, 1.5, so the whole reference area stays visible.
float Canvas::scale() const {
  glm::vec2 ratio = screen_ / reference_size();
  switch (mode_) {
    case ScaleMode::MatchWidth:
      return ratio.x;
    case ScaleMode::MatchHeight:
      return ratio.y;
    case ScaleMode::Fit:
      break;
  }
  return std::min(ratio.x, ratio.y);
}

// An entity without a CanvasRoot, or one already listed, is ignored, so adding twice is harmless.
void Canvas::add_root(Entity& root) {
  auto* r = root.get<CanvasRoot>();
  if (!r) return;
  for (auto& s : roots_)
    if (s.id == root.id()) return;
  roots_.push_back({root.id(), r->order(), seq_++});
  sort_roots();
  r->fit(*this);
}

void Canvas::remove_root(Entity& root) {
  std::erase_if(roots_, [&](const RootSlot& s) { return s.id == root.id(); });
}

// Orders are read afresh from the live roots, so one changed since its adding takes effect here.
// Equal orders keep the sequence in which the roots were added.
void Canvas::sort_roots() {
  for (auto& s : roots_)
    if (Entity* e = EntityTable::lookup(s.id))
      if (auto* r = e->get<CanvasRoot>()) s.order = r->order();
  std::stable_sort(roots_.begin(), roots_.end(), [](const RootSlot& a, const RootSlot& b) {
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  });
}

std::vector<Entity*> Canvas::roots() const {
  std::vector<Entity*> out;
  for (auto& s : roots_)
    if (Entity* e = EntityTable::lookup(s.id)) out.push_back(e);
  return out;
}

void Canvas::refit() {
  for (Entity* e : roots())
    if (auto* r = e->get<CanvasRoot>()) r->fit(*this);
}

Entity* Canvas::hit_test(glm::vec2 p) const { return HitTest::topmost(roots(), p); }

void Canvas::walk(const std::function<void(const DrawItem&)>& fn) const {
  DrawWalk::walk(roots(), fn);
}

std::vector<DrawItem> Canvas::draw_list() const {
  std::vector<DrawItem> out;
  walk([&](const DrawItem& d) { out.push_back(d); });
  return out;
}

void Canvas::frame_begin(Runtime& rt) {
  // Slots of destroyed entities are dropped before any input is routed.
  std::erase_if(roots_, [](const RootSlot& s) { return !EntityTable::lookup(s.id); });
  Input* in = rt.find_service<Input>();
  if (!in) return;
  // Input for this frame must be applied first, or the router would work from the previous frame's
  // state.
  in->apply(rt.clock().frame());
  router_.route(*this, *in);
}

void Canvas::scene_unloading(Runtime&) {
  // The router is cleared along with the roots, so no pointer state carries over into the next
  // scene.
  router_.clear();
  roots_.clear();
}

}  // namespace engine
