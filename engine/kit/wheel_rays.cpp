/*
 * Answers Bullet's wheel rays with the point, normal and fraction found by a box ray cast.
 */
#include "engine/kit/wheel_rays.h"

#include "engine/physics/box_ray_cast.h"

namespace engine {

void* WheelRays::castRay(const btVector3& from, const btVector3& to,
                         btVehicleRaycasterResult& result) {
  BoxRayCast cb(from, to, mask_, false, self_);
  cb.run(world_);
  if (!cb.hit()) return nullptr;
  result.m_hitPointInWorld = from.lerp(to, cb.fraction);
  result.m_hitNormalInWorld = cb.normal;
  result.m_distFraction = cb.fraction;
  if (auto* body = const_cast<btRigidBody*>(btRigidBody::upcast(cb.object))) return body;
  return &btTypedConstraint::getFixedBody();
}

}  // namespace engine
