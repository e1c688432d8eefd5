/*
 * Maps a pointer position along the track to a value in the range, and the value back to the fill
 * and the handle. Both ways pass through a fraction from 0 to 1, mirrored for the two reversed
 * directions.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/runtime/fraction.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine {

float Slider::tidy(float v) const {
  // NaN fails both comparisons below and would otherwise be stored as the value.
  if (std::isnan(v)) v = min_;
  if (whole_) v = std::round(v);
  return v < min_ ? min_ : (v > max_ ? max_ : v);
}

void Slider::set_range(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  // Whole-number limits shrink inwards, so 0.5 to 3.7 becomes 1 to 3 and a rounded value stays
  // whole after clamping.
  if (whole_) lo = std::ceil(lo), hi = std::floor(hi);
  if (hi < lo) hi = lo;
  min_ = lo;
  max_ = hi;
  // Tidies the current value against the new limits and redraws; listeners hear of it if it had to
  // move.
  set_value(value_);
}

void Slider::set_whole_numbers(bool on) {
  whole_ = on;
  set_range(min_, max_);
}

float Slider::normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::follow(glm::vec2 p) {
  if (!interactive()) return;
  const Rect* area = track.get();
  if (!area) area = entity().get<Rect>();
  if (!area) return;
  ScreenRect r = area->screen_rect();
  bool across = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float len = across ? r.width() : r.height();
  if (len <= 0.0f) return;
  float t = across ? (p.x - r.min.x) / len : (p.y - r.min.y) / len;
  t = clamp01(t);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  set_normalized(t);
}

void Slider::show_value() {
  float t = normalized();
  // The fill takes the fraction before it is mirrored; only the handle's anchors need the flip.
  if (Image* f = fill.get()) f->set_fill(t);
  if (Rect* h = handle.get()) {
    bool across = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
    glm::vec2 lo = h->anchor_min(), hi = h->anchor_max();
    if (across)
      lo.x = hi.x = t;
    else
      lo.y = hi.y = t;
    h->set_anchors(lo, hi);
  }
}

std::string Slider::describe() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "slider %g", value_);
  return buf;
}

}  // namespace engine
