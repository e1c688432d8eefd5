/*
 * Vets each candidate pair for the broadphase, first by the masks in both directions, then by
 * owning body.
 */
#include "engine/physics/pair_filter.h"

#include "engine/physics/object_link.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
  if (!(b->m_collisionFilterGroup & a->m_collisionFilterMask)) return false;
  auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
  auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
  auto* la = oa ? static_cast<ObjectLink*>(oa->getUserPointer()) : nullptr;
  auto* lb = ob ? static_cast<ObjectLink*>(ob->getUserPointer()) : nullptr;
  // The null check matters: two objects without a body would otherwise compare equal and count as
  // the same one.
  if (la && lb && la->body && la->body == lb->body) return false;
  return true;
}

}  // namespace engine
