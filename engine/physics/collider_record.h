#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/bullet.h"
#include "engine/physics/object_link.h"

namespace engine {

class Body;
class BoxCollider;

// The physics side of a collider in the world. A solid box under a body lives
// in that body's compound and has no object here; every other collider (static
// ground, a trigger volume, a trigger riding on a body) has its own object.
struct ColliderRecord {
  BoxCollider* collider = nullptr;
  Body* owner = nullptr;  // the body it belongs to, found by walking up the entity tree
  ObjectLink link;
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btCollisionObject> object;  // null while part of a body's compound
  glm::mat4 pose{0.0f};                       // entity world matrix the object was placed from
  std::uint64_t stamp = 0;                    // ... and that matrix's stamp
  glm::vec3 centre{0.0f};                     // collider values the object was built from
  glm::vec3 half{0.0f};
  bool trigger = false;
  bool dirty = true;
  size_t index = 0;  // slot in the physics' collider list
};

}  // namespace engine
