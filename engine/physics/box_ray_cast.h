#pragma once
#include <cstdint>

#include "engine/physics/bullet.h"

namespace engine {

class BoxCollider;

// A ray against our boxes. The broadphase hands over the objects whose bounds
// the ray crosses; each box is then met exactly, in its own space. (Bullet's
// general ray test loses precision on boxes hundreds of metres across, and
// roads are such boxes.) Keeps the nearest hit whose collider sits on a layer
// of the mask; triggers only when asked for; never the one object left out
// (a vehicle's own body). A ray that starts inside a box does not hit it.
class BoxRayCast : public btBroadphaseRayCallback {
 public:
  BoxRayCast(const btVector3& from, const btVector3& to, uint32_t layer_mask, bool hit_triggers,
             const btCollisionObject* skip = nullptr);

  // Runs the cast through the world's broadphase.
  void run(btCollisionWorld& world);
  bool process(const btBroadphaseProxy* proxy) override;

  bool hit() const { return collider != nullptr; }
  float fraction = 1.0f;  // of the way from `from` to `to`
  btVector3 normal{0, 1, 0};
  const btCollisionObject* object = nullptr;
  BoxCollider* collider = nullptr;

 private:
  // Distance along the unit ray to a box, or a negative number for a miss.
  float meet(const btTransform& box, const btVector3& half, btVector3& n) const;

  btVector3 from_, to_, dir_;
  float length_;
  uint32_t mask_;
  bool triggers_;
  const btCollisionObject* skip_;
};

}  // namespace engine
