/*
 * Gathers oriented boxes from an entity tree and answers distance questions about them. The
 * vehicle's tree is walked first, then its trailer's, and the queries read only the stored list.
 * The boxes are world-space copies taken at that moment, so a rig that has moved needs a new
 * shape.
 */
#include "engine/kit/rig_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/entity.h"

namespace engine {

namespace {

// Half extents of each unit primitive in its own space.
glm::vec3 unit_half(Primitive p) {
  switch (p) {
    case Primitive::wheel:
      return {0.175f, 0.5f, 0.5f};
    case Primitive::plane:
      return {0.5f, 0.0f, 0.5f};
    default:
      return {0.5f, 0.5f, 0.5f};
  }
}

// The box of half extents h about local point c in the space of m.
RigShape::Box box(const glm::mat4& m, glm::vec3 c, glm::vec3 h) {
  RigShape::Box b;
  b.centre = glm::vec3(m * glm::vec4(c, 1.0f));
  for (int i = 0; i < 3; ++i) {
    glm::vec3 col(m[i]);
    float len = glm::length(col);
    b.axis[i] = len > 1e-6f ? col / len : glm::vec3(i == 0, i == 1, i == 2);
    b.half[i] = h[i] * len;
  }
  return b;
}

void collect(const Entity& e, std::vector<RigShape::Box>& out) {
  // A hidden entity cuts off its whole subtree, shown children included.
  if (!e.shown()) return;
  const auto* mesh = e.get<MeshRenderer>();
  const auto* solid = e.get<BoxCollider>();
  bool has_mesh = mesh && mesh->visible();
  // Trigger volumes (the hitching bay, the cone sweep) are not part of the look.
  bool has_solid = solid && solid->enabled() && !solid->trigger();
  if (has_mesh || has_solid) {
    glm::mat4 m = e.world_matrix();
    if (has_mesh) out.push_back(box(m, glm::vec3(0.0f), unit_half(mesh->mesh)));
    if (has_solid) out.push_back(box(m, solid->centre(), solid->size() * 0.5f));
  }
  for (const Entity* c : e.children()) collect(*c, out);
}

}  // namespace

RigShape RigShape::of(const Entity& vehicle) {
  RigShape s;
  s.add(vehicle);
  if (const auto* v = vehicle.get<Vehicle>())
    if (const Trailer* t = v->trailer()) s.add(t->entity());
  return s;
}

void RigShape::add(const Entity& root) { collect(root, boxes_); }

bool RigShape::touches(glm::vec3 p, float radius) const {
  for (const Box& b : boxes_) {
    glm::vec3 d = p - b.centre;
    // Distance from p to the box, squared, axis by axis.
    float gap2 = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // Only the excess past a face counts: 3 beyond on one axis and 4 on another give 25, just
      // touching at radius 5. A point inside gives 0.
      float out = std::fabs(glm::dot(d, b.axis[i])) - b.half[i];
      if (out > 0.0f) gap2 += out * out;
    }
    if (gap2 <= radius * radius) return true;
  }
  return false;
}

float RigShape::reach(glm::vec3 from, glm::vec3 direction) const {
  float best = 0.0f;
  for (const Box& b : boxes_) {
    float r = glm::dot(b.centre - from, direction);
    // The absolute value picks the corner furthest along the direction. Boxes wholly behind the
    // start leave the result at 0.
    for (int i = 0; i < 3; ++i) r += std::fabs(glm::dot(b.axis[i], direction)) * b.half[i];
    best = std::max(best, r);
  }
  return best;
}

float RigShape::top() const {
  // Starts below any height, so a rig under y = 0 still reports its true negative top.
  float best = -std::numeric_limits<float>::max();
  for (const Box& b : boxes_) {
    float y = b.centre.y;
    for (int i = 0; i < 3; ++i) y += std::fabs(b.axis[i].y) * b.half[i];
    best = std::max(best, y);
  }
  return boxes_.empty() ? 0.0f : best;
}

}  // namespace engine
