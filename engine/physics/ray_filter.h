#pragma once
#include <cstdint>

#include "engine/physics/bullet.h"

namespace engine {

class BoxCollider;

// Keeps the nearest hit whose collider sits on a layer of the mask; triggers
// only when asked for, and never the one object left out (a vehicle's own
// body, for its wheel rays).
class RayFilter : public btCollisionWorld::RayResultCallback {
 public:
  RayFilter(uint32_t layer_mask, bool hit_triggers, const btCollisionObject* skip = nullptr)
      : mask_(layer_mask), triggers_(hit_triggers), skip_(skip) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override;

  BoxCollider* collider = nullptr;
  btVector3 normal{0, 1, 0};

 private:
  uint32_t mask_;
  bool triggers_;
  const btCollisionObject* skip_;
};

}  // namespace engine
