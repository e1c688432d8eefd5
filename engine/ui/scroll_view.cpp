/*
 * Scrolls by moving the content's entity, whose position is the sole record of how far the view
 * has scrolled. extent() compares the content and viewport rectangles in screen pixels, and put()
 * turns a wanted 0 ... 1 position into a local move. Drags and the glide in on_update() reach
 * put() through move_by(), bars and setters more directly. Callers of put() then run changed(),
 * which brings the bars in line before telling the listeners.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/fraction.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_bar.h"

namespace engine {

namespace {

constexpr float kSlack = 0.01f;  // pixels: content this close to fitting counts as fitting

}  // namespace

void ScrollView::on_created() {
  if (Rect* v = viewport()) v->clips_children = true;
}

void ScrollView::on_hidden() {
  has_pointer_ = dragging_ = moved_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollView::set_viewport(Rect& r) {
  viewport_ = Ref<Rect>(r);
  r.clips_children = true;
}

Rect* ScrollView::viewport() const {
  if (Rect* v = viewport_.get()) return v;
  return entity().get<Rect>();
}

glm::vec2 ScrollView::content_size() const {
  Rect* c = content();
  return c ? c->size() : glm::vec2(0.0f);
}

glm::vec2 ScrollView::viewport_size() const {
  Rect* v = viewport();
  return v ? v->size() : glm::vec2(0.0f);
}

// Content 1000 pixels wide in a viewport of 400 has a room of 600; with its left end 150 pixels
// left of the viewport's, start is 150 and the position 0.25. A true result means room is above
// kSlack, so callers may divide by it.
bool ScrollView::extent(int axis, Extent& out) const {
  Rect* c = content();
  Rect* v = viewport();
  if (!c || !v) return false;
  ScreenRect cr = c->screen_rect(), vr = v->screen_rect();
  out.room = cr.size()[axis] - vr.size()[axis];
  out.start = vr.min[axis] - cr.min[axis];
  return out.room > kSlack;
}

bool ScrollView::scrolls(int axis) const {
  Extent e;
  return extent(axis, e);
}

float ScrollView::position(int axis) const {
  Extent e;
  if (!extent(axis, e)) return 0.0f;
  return clamp01(e.start / e.room);
}

// From start 150 and room 600, a position of 0.5 gives a shift of 150 - 300 = -150, so the content
// moves left. False when nothing moved, which keeps callers from announcing a change.
bool ScrollView::put(int axis, float p) {
  Extent e;
  if (!extent(axis, e)) return false;
  float shift = e.start - clamp01(p) * e.room;  // screen pixels the content moves by
  if (shift == 0.0f) return false;
  Rect* c = content();
  Entity* parent = c->entity().parent();
  // The shift is in screen pixels but the local position is in the parent's units: at scale 2,
  // -150 pixels become -75.
  float scale = parent ? parent->lossy_scale()[axis] : 1.0f;
  if (scale == 0.0f) return false;
  glm::vec3 at = c->entity().local_position();
  at[axis] += shift / scale;
  c->entity().set_local_position(at);
  return true;
}

void ScrollView::set_position(int axis, float p) {
  if (put(axis, p)) changed();
}

void ScrollView::set_normalized_position(glm::vec2 p) {
  // Both axes move before the one notification, so listeners do not see a half-applied position.
  bool a = put(0, p.x);
  bool b = put(1, p.y);
  if (a || b) changed();
}

glm::bvec2 ScrollView::move_by(glm::vec2 delta, glm::bvec2 axes) {
  glm::bvec2 free(true);
  bool moved = false;
  for (int axis = 0; axis < 2; ++axis) {
    Extent e;
    if (!axes[axis] || delta[axis] == 0.0f || !extent(axis, e)) continue;
    // Content moving right lowers the position: start 150 and a delta of 60 in a room of 600 give
    // 0.15. put() clamps an overshoot, so it is noted here first; landing exactly on an end still
    // counts as free.
    float want = (e.start - delta[axis]) / e.room;
    if (want < 0.0f || want > 1.0f) free[axis] = false;
    moved = put(axis, want) || moved;
  }
  if (moved) changed();
  return free;
}

void ScrollView::on_pointer_down(const PointerEvent& e) {
  // The first pointer owns the view until its release, and others are ignored. Its press also
  // halts a glide.
  if (!interactive() || has_pointer_) return;
  has_pointer_ = true;
  drag_pointer_ = e.pointer;
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollView::on_pointer_drag(const PointerEvent& e) {
  if (!has_pointer_ || e.pointer != drag_pointer_ || !interactive()) return;
  dragging_ = true;
  moved_ = true;
  glm::bvec2 axes(horizontal, vertical);
  move_by(e.delta, axes);
  float dt = clock().unscaled_dt();
  // Guards the division when no time has passed. The blend favours the newest movement: a steady
  // 1000 pixels per second from rest reads 800, then 960.
  if (dt > 0.0f) {
    glm::vec2 now = e.delta / dt;
    if (!horizontal) now.x = 0.0f;
    if (!vertical) now.y = 0.0f;
    velocity_ = velocity_ * 0.2f + now * 0.8f;
  }
}

void ScrollView::on_pointer_up(const PointerEvent& e) {
  // Does not ask interactive(), so a view switched off mid-drag still lets go of its pointer.
  if (!has_pointer_ || e.pointer != drag_pointer_) return;
  has_pointer_ = false;
  // A press without a drag leaves the last recorded release velocity as it was.
  if (dragging_) release_velocity_ = velocity_;
  dragging_ = false;
  if (!inertia) velocity_ = glm::vec2(0.0f);
}

void ScrollView::on_update() {
  float dt = clock().unscaled_dt();
  if (dragging_) {
    if (!moved_) velocity_ = glm::vec2(0.0f);  // held still: no flick on release
    moved_ = false;
  } else if (inertia && dt > 0.0f && glm::length(velocity_) > 1.0f) {
    // Both axes may be allowed, as the drag gives no velocity to an axis switched off. An axis
    // that overshot its end stops while the other glides on.
    glm::bvec2 free = move_by(velocity_ * dt, glm::bvec2(true));
    for (int axis = 0; axis < 2; ++axis)
      if (!free[axis]) velocity_[axis] = 0.0f;
    // The power of dt makes the slowing independent of frame rate: at 0.05, 1000 pixels per second
    // falls to about 224 after half a second.
    velocity_ *= std::pow(deceleration, dt);
    if (glm::length(velocity_) <= 1.0f) velocity_ = glm::vec2(0.0f);
  }
  // Runs each update because content or viewport can be resized or moved without passing through
  // changed().
  sync_bars();
}

void ScrollView::link(int axis, ScrollBar& bar) {
  // Unhooks the replaced bar first, so it no longer moves this view.
  if (ScrollBar* old = bars_[axis].get()) old->remove_change(bar_listener_[axis]);
  bars_[axis] = Ref<ScrollBar>(bar);
  bar_listener_[axis] = bar.on_change(
      [this, axis](float v) {
        if (!syncing_) set_position(axis, v);
      },
      this);
  sync_bars();
}

ScrollBar* ScrollView::horizontal_bar() const { return bars_[0].get(); }
ScrollBar* ScrollView::vertical_bar() const { return bars_[1].get(); }

void ScrollView::sync_bars() {
  for (int axis = 0; axis < 2; ++axis) {
    ScrollBar* bar = bars_[axis].get();
    if (!bar) continue;
    Extent e;
    // Keeps the bar's listener from feeding the value set here back into set_position(), which
    // would come round to this method again.
    syncing_ = true;
    if (extent(axis, e)) {
      // The handle's share is viewport over content: with a room of 600 and a viewport of 400, 1 -
      // 600 / 1000 = 0.4.
      bar->set_size(
          (e.room > 0 ? 1.0f - e.room / (e.room + viewport()->screen_rect().size()[axis]) : 1.0f));
      float p = clamp01(e.start / e.room);
      // Small float drift must not wake the bar's listeners every frame.
      if (std::abs(bar->value() - p) > 1e-4f) bar->set_value(p);
    } else {
      // Content that fits gets a full-length handle; the bar's value is left alone.
      bar->set_size(1.0f);
    }
    syncing_ = false;
  }
}

void ScrollView::changed() {
  sync_bars();
  changes_.call(*this, "scroll change", normalized_position());
}

std::string ScrollView::describe() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "scroll %.3f %.3f", position(0), position(1));
  return buf;
}

}  // namespace engine
