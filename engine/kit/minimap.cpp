#include "engine/kit/minimap.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/entity.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

float compass(glm::vec2 d) {  // d = (x, z)
  float deg = glm::degrees(std::atan2(d.x, d.y));
  return deg < 0.0f ? deg + 360.0f : (deg >= 360.0f ? 0.0f : deg);
}

}  // namespace

bool Minimap::has_route() const { return target.alive() && destination_.alive(); }

float Minimap::heading() const {
  glm::vec3 f = target->forward();
  return compass({f.x, f.z});
}

float Minimap::distance() const {
  if (!has_route()) return 0.0f;
  glm::vec3 d = destination_->position() - target->position();
  return glm::length(glm::vec2(d.x, d.z));
}

float Minimap::bearing() const {
  if (!has_route()) return 0.0f;
  glm::vec3 d = destination_->position() - target->position();
  return compass({d.x, d.z});
}

float Minimap::turn() const {
  if (!has_route()) return 0.0f;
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
    p = glm::vec2(o.x * c - o.z * s, o.x * s + o.z * c);
  }
  return p * (radius() / range);
}

glm::vec2 Minimap::marker() const {
  if (!has_route()) return glm::vec2(0.0f);
  glm::vec2 p = to_map(destination_->position());
  float len = glm::length(p), r = radius();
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
