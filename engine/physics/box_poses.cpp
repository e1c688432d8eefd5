#include "engine/physics/box_poses.h"

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/convert.h"
#include "engine/runtime/entity.h"

namespace engine {

glm::vec3 BoxPoses::half_extents(const BoxCollider& c) {
  glm::vec3 s = glm::abs(c.entity().lossy_scale());
  return glm::max(glm::abs(c.size()) * 0.5f * s, glm::vec3(0.001f));
}

btTransform BoxPoses::body_pose(const Body& b) {
  const Entity& e = b.entity();
  glm::quat q = e.rotation();
  return to_bt(e.position() + q * b.centre_of_mass(), q);
}

BodyRecord::Part BoxPoses::part(const Entity& body, BoxCollider& c) {
  // Composed from the local transforms up to the body, not from world poses:
  // far from the origin a world difference would wobble and rebuild the body
  // for nothing.
  glm::vec3 p = c.centre();
  glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
  for (const Entity* x = &c.entity(); x && x != &body; x = x->parent()) {
    p = x->local_position() + x->local_rotation() * (x->local_scale() * p);
    q = x->local_rotation() * q;
  }
  BodyRecord::Part part;
  part.collider = &c;
  part.position = p * body.lossy_scale();
  part.rotation = q;
  part.half = half_extents(c);
  return part;
}

bool BoxPoses::differs(const BodyRecord::Part& a, const BodyRecord::Part& b) {
  return glm::any(glm::greaterThan(glm::abs(a.position - b.position), glm::vec3(1e-4f))) ||
         glm::abs(glm::dot(a.rotation, b.rotation)) < 0.999999f ||
         glm::any(glm::greaterThan(glm::abs(a.half - b.half), glm::vec3(1e-5f)));
}

}  // namespace engine
