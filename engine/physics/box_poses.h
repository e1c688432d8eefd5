#pragma once
#include "engine/physics/body_record.h"
#include "engine/physics/bullet.h"

namespace engine {

class Body;
class BoxCollider;
class Entity;

// Where boxes and bodies stand, from their entities, as Bullet wants them.
struct BoxPoses {
  // Half the collider's size, scaled with its entity (never quite zero).
  static glm::vec3 half_extents(const BoxCollider& c);
  // A body's Bullet pose: its entity's, moved to the centre of mass.
  static btTransform body_pose(const Body& b);
  // A box of a body's compound, relative to the body's entity (which it is
  // on or under).
  static BodyRecord::Part part(const Entity& body, BoxCollider& c);
  // Whether a part has moved or changed size enough to build the compound again.
  static bool differs(const BodyRecord::Part& a, const BodyRecord::Part& b);
};

}  // namespace engine
