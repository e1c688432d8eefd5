#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/object_link.h"

namespace engine {

class Body;
class BoxCollider;

// The physics side of a body in the world: one Bullet rigid body whose shape
// is a compound of copies of its solid boxes (the copies outlive the
// colliders, so a collider going never leaves the compound dangling).
struct BodyRecord {
  // One solid box as it was last built, to notice when it moves or changes.
  struct Part {
    BoxCollider* collider = nullptr;
    glm::vec3 position{0.0f};  // relative to the body entity, unscaled world metres
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 half{0.5f};
    bool operator==(const Part&) const = default;
  };

  Body* body = nullptr;
  ObjectLink link;
  std::unique_ptr<btCompoundShape> shape;
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  std::vector<Part> parts;  // index = compound child index
  std::unique_ptr<btRigidBody> rigid;
  // The entity's local pose as the physics last wrote or read it; anything
  // else there means a script moved the entity.
  glm::vec3 written_position{0.0f};
  glm::quat written_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool shape_dirty = true;
  size_t index = 0;  // slot in the physics' body list
};

}  // namespace engine
