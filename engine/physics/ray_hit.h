#pragma once
#include <glm/glm.hpp>

namespace engine {

class Entity;
class BoxCollider;

// The nearest surface a ray met.
struct RayHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
  Entity* entity = nullptr;  // the collider's entity
  BoxCollider* collider = nullptr;
};

}  // namespace engine
