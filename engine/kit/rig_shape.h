#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Entity;

// The solid look of a vehicle and whatever it pulls: one oriented box round
// each shown mesh of the truck, its coupled trailer and the load on it. The
// vehicle camera keeps its lens out of these.
class RigShape {
 public:
  struct Box {
    glm::vec3 centre{0.0f};
    glm::vec3 axis[3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit axes
    glm::vec3 half{0.0f};                                // half extents along them
  };

  // The truck (the vehicle on `vehicle`, if any) and, when coupled, its trailer.
  static RigShape of(const Entity& vehicle);
  void add(const Entity& root);

  const std::vector<Box>& boxes() const { return boxes_; }
  bool empty() const { return boxes_.empty(); }
  // True when a ball of `radius` at p touches any box.
  bool touches(glm::vec3 p, float radius) const;
  // The furthest any box reaches from `from` along the unit direction.
  float reach(glm::vec3 from, glm::vec3 direction) const;
  // The height of the highest point.
  float top() const;

 private:
  std::vector<Box> boxes_;
};

}  // namespace engine
