#pragma once
#include <cstdint>

#include "engine/physics/bullet.h"
#include "engine/physics/layers.h"

namespace engine {

// Casts a vehicle's wheel rays: past the vehicle itself and through trigger
// volumes, onto whatever solid lies below. Bullet wants a rigid body back for
// the ground; static ground answers with its fixed body.
class WheelRays : public btVehicleRaycaster {
 public:
  WheelRays(btDynamicsWorld& world, const btCollisionObject* self,
            uint32_t layer_mask = Layers::kRayDefault)
      : world_(world), self_(self), mask_(layer_mask) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  btDynamicsWorld& world_;
  const btCollisionObject* self_;
  uint32_t mask_;
};

}  // namespace engine
