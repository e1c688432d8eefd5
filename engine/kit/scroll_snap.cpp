/*
 * Brings a scroll view to rest on a page. on_update drives it: during a drag it only notes the
 * starting page, on release it picks a page and calls go_to, and otherwise it eases the position
 * from from_ to to_. The page number changes when the glide begins, not when it ends.
 */
#include "engine/kit/scroll_snap.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace engine {

ScrollView* ScrollSnap::view() const {
  if (ScrollView* v = view_.get()) return v;
  return entity().get<ScrollView>();
}

int ScrollSnap::axis() const {
  ScrollView* v = view();
  // Horizontal wins when both directions are on.
  return v && !v->horizontal && v->vertical ? 1 : 0;
}

int ScrollSnap::page_count() const {
  ScrollView* v = view();
  Rect* c = v ? v->content() : nullptr;
  return c ? static_cast<int>(c->entity().child_count()) : 0;
}

float ScrollSnap::page_position(int page) const {
  ScrollView* v = view();
  if (!v || page < 0 || page >= page_count() || !v->scrolls(axis())) return 0.0f;
  Rect* content = v->content();
  Rect* item = content->entity().child(page).get<Rect>();
  if (!item) return position();
  int a = axis();
  ScreenRect c = content->screen_rect(), view_area = v->viewport()->screen_rect();
  float offset = item->screen_rect().center()[a] - c.min[a];
  float room = c.size()[a] - view_area.size()[a];
  // With content 1000 long and a viewport of 400, the room is 600: a page centred at 500 gives
  // (500 - 200) / 600 = 0.5. One centred at 100 comes out negative and is held at 0.
  float p = (offset - view_area.size()[a] * 0.5f) / room;
  return p < 0.0f ? 0.0f : (p > 1.0f ? 1.0f : p);
}

float ScrollSnap::position() const {
  ScrollView* v = view();
  if (!v) return 0.0f;
  return axis() == 0 ? v->horizontal_position() : v->vertical_position();
}

void ScrollSnap::put(float p) {
  ScrollView* v = view();
  if (!v) return;
  if (axis() == 0)
    v->set_horizontal_position(p);
  else
    v->set_vertical_position(p);
}

void ScrollSnap::set_page(int page) {
  if (page == page_) return;
  // Stored before the handlers run, so one that asks for page() gets the new number.
  page_ = page;
  page_changes_.call(*this, "page change", page_);
}

void ScrollSnap::go_to(int page, bool instant) {
  int n = page_count();
  if (n == 0) return;
  page = page < 0 ? 0 : (page >= n ? n - 1 : page);
  if (ScrollView* v = view()) v->stop();
  from_ = position();
  to_ = page_position(page);
  elapsed_ = 0.0f;
  // No glide starts with glide_seconds at zero, since on_update divides by it.
  gliding_ = !instant && glide_seconds > 0.0f && from_ != to_;
  if (!gliding_) put(to_);
  set_page(page);
}

int ScrollSnap::nearest_page() const {
  float at = position();
  int best = page_;
  float best_d = INFINITY;
  for (int i = 0; i < page_count(); ++i) {
    float d = std::abs(page_position(i) - at);
    // Pages that share a place (the ends of a short list) go to the one nearest the last.
    if (d < best_d - 1e-5f ||
        (std::abs(d - best_d) <= 1e-5f && std::abs(i - page_) < std::abs(best - page_))) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

// The next page from where the drag began, in the direction it moved the list.
int ScrollSnap::flicked_page(float speed) const {
  int n = page_count();
  if (n == 0) return page_;
  float start = page_position(drag_start_page_);
  float moved = position() - start;
  if (std::abs(speed) < flick_speed || std::abs(moved) < 1e-4f) return nearest_page();
  int best = -1;
  float best_d = INFINITY;
  for (int i = 0; i < n; ++i) {
    float d = page_position(i) - start;
    // Distances run from the drag's starting page, so a long flick still advances to the closest
    // place on that side. Pages sharing the start's place are passed over.
    if ((d > 0) != (moved > 0) || std::abs(d) < 1e-5f) continue;
    if (std::abs(d) < best_d) best = i, best_d = std::abs(d);
  }
  return best < 0 ? nearest_page() : best;
}

void ScrollSnap::on_update() {
  ScrollView* v = view();
  if (!v) return;
  if (v->dragging()) {
    if (!was_dragging_) drag_start_page_ = page_;
    was_dragging_ = true;
    // A drag drops the running glide; the release starts a new one from wherever the list then is.
    gliding_ = false;
    return;
  }
  if (was_dragging_) {
    was_dragging_ = false;
    float scale = 1.0f;
    if (Canvas* c = runtime().find_service<Canvas>()) scale = c->scale();
    // Dividing by the canvas scale makes the speed comparable with flick_speed: 1600 at scale 2 is
    // 800, just enough for a flick.
    float speed = v->release_velocity()[axis()] / (scale > 0 ? scale : 1.0f);
    go_to(flicked_page(speed));
    return;
  }
  if (!gliding_) return;
  elapsed_ += clock().unscaled_dt();
  float t = elapsed_ / glide_seconds;
  if (t >= 1.0f) {
    gliding_ = false;
    put(to_);
    return;
  }
  // Halfway through the time the list has covered 0.875 of the way.
  float ease = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // fast start, soft landing
  put(from_ + (to_ - from_) * ease);
}

}  // namespace engine
