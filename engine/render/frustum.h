#pragma once
#include <array>
#include <glm/glm.hpp>

namespace engine {

// What a view-projection takes in: its six planes, pointing inwards. Things
// are tested by a sphere about them (a mesh's reach about its origin) or a box.
struct Frustum {
  std::array<glm::vec4, 6> planes{};

  static Frustum of(const glm::mat4& view_projection);
  bool misses(glm::vec3 centre, float radius) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return true;
    return false;
  }
  bool misses_box(glm::vec3 lo, glm::vec3 hi) const;
  // The corners of what it takes in, on the ground (x, z): lowest, then highest.
  glm::vec4 ground_extent() const { return extent_; }

 private:
  glm::vec4 extent_{0.0f};
};

// How far a mesh reaches from its entity's origin, in world metres: the
// mesh's own reach times the largest of the entity's scales.
float world_reach(float mesh_radius, const glm::mat4& model);

}  // namespace engine
