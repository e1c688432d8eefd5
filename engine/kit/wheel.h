#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/entity.h"
#include "engine/runtime/ref.h"

namespace engine {

// One wheel of a vehicle or trailer: where its centre sits at rest, in the
// vehicle's space, and the entity drawn for it (turned and spun to match).
struct Wheel {
  glm::vec3 position{0.0f};
  float radius = 0.5f;
  bool steers = false;
  bool driven = false;
  bool handbrake = false;
  float spring = 1.0f;  // a wheel carrying more than its share wants a stiffer spring
  Ref<Entity> visual;
};

}  // namespace engine
