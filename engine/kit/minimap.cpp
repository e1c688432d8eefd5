/*
 * Works out the route and its drawing from live entity positions. way() builds the list of ground
 * points that distance() adds up, while bearing() and turn() look straight at the destination.
 * to_map() turns world points into map units, and marker() and destination_on_map() build on it.
 * The one thing remembered between calls is progress along the guide points, which way() updates.
 */
#include "engine/kit/minimap.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/entity.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

float compass(glm::vec2 d) {  // d = (x, z)
  // With x first, the angle runs from +Z toward +X: (1, 0) gives 90, and (-1, 0) gives -90,
  // returned as 270.
  float deg = glm::degrees(std::atan2(d.x, d.y));
  return deg < 0.0f ? deg + 360.0f : (deg >= 360.0f ? 0.0f : deg);
}

}  // namespace

bool Minimap::has_route() const { return target.alive() && destination_.alive(); }

// Reads target unchecked, so callers make sure it is alive first.
float Minimap::heading() const {
  glm::vec3 f = target->forward();
  return compass({f.x, f.z});
}

namespace {

float ground(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

std::vector<glm::vec3> Minimap::way() const {
  std::vector<glm::vec3> out;
  if (!has_route()) return out;
  glm::vec3 from = target->position();
  out.push_back(from);
  const Entity* group = nullptr;
  std::vector<glm::vec3> points;
  for (const Ref<Entity>& g : guides) {
    if (!g.alive() || !g->shown()) continue;
    group = g.get();
    for (const Entity* c : g->children())
      if (c->shown()) points.push_back(c->position());
    break;
  }
  // Progress belongs to one group, so another group starts from its first point. The stored
  // pointer is only compared, never followed.
  if (group != guide_) {
    guide_ = group;
    next_ = 0;
  }
  // The way on from the first point not yet reached; a point counts as
  // reached within kReached metres, or once the target is nearer the point
  // after it than the point itself is (it was cut past).
  constexpr float kReached = 12.0f;
  // The destination stands in as the point after the last guide.
  auto after = [&](size_t i) {
    return i + 1 < points.size() ? points[i + 1] : destination_->position();
  };
  // Cut-past example: with points at (0, 50) and (0, 100), a target at (30, 65) is 33.5 m from the
  // first but 46.1 m from the second, under their 50 m spacing, so the first is passed. Progress
  // does not go back within a group.
  while (next_ < points.size() &&
         (ground(from, points[next_]) < kReached ||
          ground(from, after(next_)) < ground(points[next_], after(next_))))
    ++next_;
  for (size_t i = next_; i < points.size(); ++i) out.push_back(points[i]);
  out.push_back(destination_->position());
  return out;
}

float Minimap::distance() const {
  std::vector<glm::vec3> w = way();
  float d = 0.0f;
  for (size_t i = 1; i < w.size(); ++i) d += ground(w[i - 1], w[i]);
  return d;
}

float Minimap::bearing() const {
  if (!has_route()) return 0.0f;
  glm::vec3 d = destination_->position() - target->position();
  return compass({d.x, d.z});
}

float Minimap::turn() const {
  if (!has_route()) return 0.0f;
  // Wraps to the shorter way round: bearing 10 with heading 350 gives -340, then 20; the reverse
  // gives 340, then -20.
  float t = std::fmod(bearing() - heading(), 360.0f);
  if (t < 0.0f) t += 360.0f;
  return t > 180.0f ? t - 360.0f : t;
}

float Minimap::radius() const {
  if (const Rect* r = entity().get<Rect>()) {
    glm::vec2 s = r->size();
    return 0.5f * std::min(s.x, s.y);
  }
  return 100.0f;
}

glm::vec2 Minimap::to_map(glm::vec3 world) const {
  if (!target.alive() || range <= 0.0f) return glm::vec2(0.0f);
  glm::vec3 o = world - target->position();
  glm::vec2 p(o.x, o.z);
  if (turns_with_target) {
    float h = glm::radians(heading());
    float c = std::cos(h), s = std::sin(h);
    // Turns the heading onto map up: at heading 90, an offset of 10 m along +X becomes (0, 10).
    p = glm::vec2(o.x * c - o.z * s, o.x * s + o.z * c);
  }
  return p * (radius() / range);
}

glm::vec2 Minimap::marker() const {
  if (!has_route()) return glm::vec2(0.0f);
  glm::vec2 p = to_map(destination_->position());
  float len = glm::length(p), r = radius();
  // Scaling by r / len shortens the offset to the edge without changing its direction.
  return len > r && len > 0.0f ? p * (r / len) : p;
}

bool Minimap::destination_on_map() const {
  return has_route() && glm::length(to_map(destination_->position())) <= radius();
}

std::string Minimap::describe() const {
  if (!has_route()) return "minimap, no route";
  char buf[96];
  std::snprintf(buf, sizeof buf, "minimap to %s, %.0f m", destination_->name().c_str(), distance());
  return buf;
}

}  // namespace engine
