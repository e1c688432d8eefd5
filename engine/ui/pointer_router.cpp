/*
 * Keeps one Press for each held pointer and takes it from press through drags to release. press()
 * hit-tests and records the ids of the elements to notify and the button that may be clicked;
 * drag() and release() work from that record and do nothing for a pointer that has none. Ids are
 * looked up again at each use, so an element destroyed in between is skipped.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_root.h"

namespace engine {

namespace {

// A control that takes drags but does not react now is ignored, so the press carries on to the
// parents.
bool takes_drags_here(const Entity& e) {
  for (auto& c : e.components())
    if (auto* ctl = dynamic_cast<const Control*>(c.get());
        ctl && ctl->takes_drags() && ctl->interactive())
      return true;
  return false;
}

}  // namespace

void PointerRouter::route(const Canvas& canvas, const Input& in) {
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::Began:
        press(canvas, t.id, t.position);
        break;
      case TouchPhase::Moved:
        drag(canvas, t.id, t.position);
        break;
      case TouchPhase::Ended:
        // The last stretch of movement is sent as a drag first, so scripts following drags reach
        // the final point before the release.
        if (t.delta != glm::vec2(0.0f)) drag(canvas, t.id, t.position);
        release(canvas, t.id, t.position);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  glm::vec2 m = in.mouse_position();
  bool moved = in.mouse_delta() != glm::vec2(0.0f);
  if (in.mouse_down()) press(canvas, Input::kMouseId, m);
  // On the frame of the press there is no drag, because press() has already recorded this
  // position.
  if (in.mouse_held() && !in.mouse_down() && moved) drag(canvas, Input::kMouseId, m);
  if (in.mouse_up()) {
    if (moved) drag(canvas, Input::kMouseId, m);
    release(canvas, Input::kMouseId, m);
  }
}

// Drops the presses silently: no release hook runs and no button is told its press ended.
void PointerRouter::clear() { presses_.clear(); }

PointerRouter::Press* PointerRouter::find(int pointer) {
  for (Press& p : presses_)
    if (p.pointer == pointer) return &p;
  return nullptr;
}

Entity* PointerRouter::pressed(int pointer) const {
  for (const Press& p : presses_)
    if (p.pointer == pointer && !p.chain.empty()) return EntityTable::lookup(p.chain.front());
  return nullptr;
}

Button* PointerRouter::button_of(EntityId id) {
  Entity* e = EntityTable::lookup(id);
  return e ? e->get<Button>() : nullptr;
}

// The nearest reacting button at or above the hit, short of a drag taker.
Button* PointerRouter::click_target(Entity* hit) {
  for (Entity* x = hit; x; x = x->parent()) {
    // The button is checked before the two stops, so one on the same entity as a drag taker or the
    // root can still be clicked.
    if (auto* b = x->get<Button>(); b && b->interactive()) return b;
    if (takes_drags_here(*x) || x->get<CanvasRoot>()) return nullptr;
  }
  return nullptr;
}

void PointerRouter::press(const Canvas& canvas, int pointer, glm::vec2 p) {
  if (Press* stale = find(pointer)) {  // its release never came
    // A cancelled press has already told its button that it ended, so it is not told twice.
    if (Button* b = button_of(stale->clicker); b && !stale->cancelled) b->press_ended();
    std::erase_if(presses_, [&](const Press& x) { return x.pointer == pointer; });
  }
  Press pr;
  pr.pointer = pointer;
  pr.start = pr.last = p;
  Entity* hit = canvas.hit_test(p);
  Button* clicker = click_target(hit);
  if (clicker) pr.clicker = clicker->entity().id();
  bool past_clicker = false;
  for (Entity* x = hit; x; x = x->parent()) {
    pr.chain.push_back(x->id());
    if (clicker && &clicker->entity() == x) past_clicker = true;
    if (takes_drags_here(*x)) {
      // True only when the drag taker is a parent of the button, as with a button in a scroll
      // view. Only then can movement cancel the click.
      pr.drag_taker_above = past_clicker && &clicker->entity() != x;
      break;
    }
    if (x->get<CanvasRoot>()) break;
  }
  presses_.push_back(pr);
  if (clicker) clicker->press_began();
  deliver(presses_.back(), &Behaviour::on_pointer_down, "pointer down", p, glm::vec2(0.0f));
}

void PointerRouter::drag(const Canvas& canvas, int pointer, glm::vec2 p) {
  Press* pr = find(pointer);
  if (!pr) return;
  glm::vec2 delta = p - pr->last;
  pr->last = p;
  // The distance is measured from the start, not summed along the path, and the slop is turned
  // into pixels: at scale 0.5 it is 8, so a move of 9 cancels and one of exactly 8 does not.
  if (!pr->cancelled && pr->drag_taker_above &&
      glm::length(p - pr->start) > kClickSlop * canvas.scale()) {
    pr->cancelled = true;  // it is scrolling now, not pressing
    if (Button* b = button_of(pr->clicker)) b->press_ended();
  }
  Press copy = *pr;  // hooks may press again and move the list
  deliver(copy, &Behaviour::on_pointer_drag, "pointer drag", p, delta);
}

void PointerRouter::release(const Canvas& canvas, int pointer, glm::vec2 p) {
  Press* found = find(pointer);
  if (!found) return;
  Press pr = *found;
  // Removed before the hooks run, so pressed() no longer reports this pointer and a hook may start
  // a new press.
  std::erase_if(presses_, [&](const Press& x) { return x.pointer == pointer; });
  deliver(pr, &Behaviour::on_pointer_up, "pointer up", p, p - pr.last);
  // Looked up after the hooks, since one of them may have destroyed the button.
  Button* b = button_of(pr.clicker);
  if (!b || pr.cancelled) return;
  b->press_ended();
  // The hit test is repeated at the release point: sliding off the button and letting go gives no
  // click, while sliding off and back does, unless the press was cancelled.
  if (click_target(canvas.hit_test(p)) == b) b->click();
}

void PointerRouter::deliver(const Press& pr, Hook hook, const char* what, glm::vec2 p,
                            glm::vec2 delta) {
  PointerEvent ev{pr.pointer, p, delta, pr.start};
  for (EntityId id : pr.chain) {
    Entity* e = EntityTable::lookup(id);
    if (!e || !e->shown()) continue;
    // Gathered first because a hook may add components to the entity and upset a loop over them.
    // Liveness is checked again before each call, so a script switched off by an earlier hook is
    // passed over.
    std::vector<Behaviour*> scripts;
    for (auto& c : e->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->is_live()) scripts.push_back(b);
    for (Behaviour* b : scripts)
      if (b->is_live()) e->runtime().guard(b, what, [&] { (b->*hook)(ev); });
  }
}

}  // namespace engine
