/*
 * Tells a Bullet ray test which objects to examine and keeps the nearest accepted hit. Skipped
 * objects and unwanted triggers are dropped before their shapes are tested, while the layer waits
 * for an actual hit, when the struck collider is known.
 */
#include "engine/physics/ray_filter.h"

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/object_link.h"
#include "engine/runtime/entity.h"

namespace engine {

bool RayFilter::needsCollision(btBroadphaseProxy* proxy) const {
  auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!obj || obj == skip_) return false;
  auto* link = static_cast<const ObjectLink*>(obj->getUserPointer());
  if (!link) return false;
  return triggers_ || !link->trigger;
}

btScalar RayFilter::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) {
  if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
  auto* link = static_cast<const ObjectLink*>(r.m_collisionObject->getUserPointer());
  BoxCollider* hit = link->collider;
  if (!hit && link->body) {
    // For a compound shape Bullet reports the child index in m_triangleIndex, which leads back to
    // the collider.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    hit = link->body->part_collider(child);
  }
  // Returning the old fraction keeps the ray's reach, so a collider on an excluded layer cannot
  // hide one behind it.
  if (!hit || !(Layers::bit(hit->entity().layer()) & mask_)) return m_closestHitFraction;
  m_closestHitFraction = r.m_hitFraction;
  m_collisionObject = r.m_collisionObject;
  collider = hit;
  normal = normal_in_world
               ? r.m_hitNormalLocal
               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  return r.m_hitFraction;
}

}  // namespace engine
