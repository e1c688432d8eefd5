#include "scenes/build/guide_arrows.h"

#include <cmath>

#include "engine/runtime/entity.h"
#include "scenes/build/shapes.h"

namespace scenes {

namespace {

using engine::Primitive;

float yaw_towards(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = to - from;
  return glm::degrees(std::atan2(d.x, d.y));
}

// A solid glowing arrow standing on the road, pointing the way: low enough
// for every camera to look down on it (the chase view over the cab, the
// riding views above its top), long enough to read from afar.
void arrow(Shapes& s, engine::Entity& parent, const std::string& name, glm::vec2 at, float yaw,
           const std::string& material) {
  engine::Entity& a = s.group(&parent, name, {at.x, 0.0f, at.y}, yaw);
  constexpr float kTall = 0.55f, kMid = 0.05f + kTall * 0.5f;
  s.mesh(&a, "Shaft", Primitive::box, material, {0, kMid, -1.2f}, {1.3f, kTall, 3.6f});
  // The cone laid flat: its point forward, its round face as wide as the head.
  s.mesh(&a, "Head", Primitive::cone, material, {0, kMid, 1.6f}, {3.2f, 2.4f, kTall}, {90, 0, 0});
}

}  // namespace

void guide_arrows(Shapes& s, engine::Entity& parent, const std::string& name,
                  const std::vector<glm::vec2>& points, glm::vec2 goal,
                  const std::string& material) {
  for (size_t i = 0; i < points.size(); ++i) {
    glm::vec2 next = i + 1 < points.size() ? points[i + 1] : goal;
    arrow(s, parent, name + std::to_string(i + 1), points[i], yaw_towards(points[i], next),
          material);
  }
}

std::vector<glm::vec2> turn_round(glm::vec2 trailer, glm::vec2 h, glm::vec2 before, glm::vec2 last,
                                  float width) {
  glm::vec2 in = last - before, right{h.y, -h.x};
  // The turn swings out the way the truck is heading as it comes in.
  float across = glm::dot(in, right);
  if (std::abs(across) < 0.2f * glm::length(in)) across = glm::dot(last - trailer, right);
  float side = across < 0.0f ? -1.0f : 1.0f;
  std::vector<glm::vec2> out;
  for (glm::vec2 p : kTurnRound) out.push_back(trailer + h * p.y + right * (p.x * side * width));
  return out;
}

}  // namespace scenes
