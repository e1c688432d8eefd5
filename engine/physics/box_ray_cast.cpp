/*
 * Casts one ray against box shapes and keeps the nearest hit. run() lets the broadphase call
 * process() for the objects whose bounds the ray crosses; process() filters by object link and
 * layer, then hands the boxes left, alone or inside a body's compound, to meet() for the exact
 * distance. The public result fields double as the search state, since fraction is the limit the
 * next box has to beat, so one instance serves one cast.
 */
#include "engine/physics/box_ray_cast.h"

#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/object_link.h"
#include "engine/runtime/entity.h"

namespace engine {

BoxRayCast::BoxRayCast(const btVector3& from, const btVector3& to, uint32_t layer_mask,
                       bool hit_triggers, const btCollisionObject* skip)
    : from_(from), to_(to), mask_(layer_mask), triggers_(hit_triggers), skip_(skip) {
  btVector3 d = to - from;
  length_ = d.length();
  dir_ = length_ > 0 ? d / length_ : btVector3(0, 0, 1);
  for (int i = 0; i < 3; ++i) {
    m_rayDirectionInverse[i] = dir_[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir_[i];
    m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
  }
  m_lambda_max = length_;
}

void BoxRayCast::run(btCollisionWorld& world) {
  if (length_ <= 0) return;
  world.getBroadphase()->rayTest(from_, to_, *this);
}

// Clips the ray against the three pairs of faces and keeps the latest entry and the earliest exit.
// From x = -5 along +x, a box of half size 1 at the origin gives entry 4 and exit 6, so the result
// is 4 and the normal points to -x.
float BoxRayCast::meet(const btTransform& box, const btVector3& half, btVector3& n) const {
  btTransform inv = box.inverse();
  btVector3 o = inv * from_;
  btVector3 d = inv.getBasis() * dir_;
  float t_in = -BT_LARGE_FLOAT, t_out = BT_LARGE_FLOAT;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > half[i]) return -1.0f;
      continue;
    }
    float a = (-half[i] - o[i]) / d[i];
    float b = (half[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    if (a > t_in) {
      t_in = a;
      axis = i;
    }
    t_out = std::min(t_out, b);
    if (t_in > t_out) return -1.0f;
  }
  if (axis < 0 || t_in < 0.0f) return -1.0f;  // parallel to every face, or starting inside
  btVector3 local(0, 0, 0);
  local[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  n = box.getBasis() * local;
  return t_in;
}

bool BoxRayCast::process(const btBroadphaseProxy* proxy) {
  auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (!obj || obj == skip_) return true;
  auto* link = static_cast<const ObjectLink*>(obj->getUserPointer());
  if (!link || (link->trigger && !triggers_)) return true;
  const btTransform& pose = obj->getWorldTransform();
  const btCollisionShape* shape = obj->getCollisionShape();
  auto consider = [&](const btBoxShape& box, const btTransform& at, BoxCollider* c) {
    // The layer is that of the collider's own entity, not the body's.
    if (!c || !(Layers::bit(c->entity().layer()) & mask_)) return;
    btVector3 n;
    float t = meet(at, box.getHalfExtentsWithMargin(), n);
    // A tie keeps the box found first, and a hit exactly at the far end is dropped, as fraction
    // starts at 1.
    if (t < 0 || t > length_ || t / length_ >= fraction) return;
    fraction = t / length_;
    normal = n;
    object = obj;
    collider = c;
  };
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    consider(*static_cast<const btBoxShape*>(shape), pose, link->collider);
  } else if (shape->isCompound() && link->body) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const btCollisionShape* child = compound->getChildShape(i);
      if (child->getShapeType() != BOX_SHAPE_PROXYTYPE) continue;
      consider(*static_cast<const btBoxShape*>(child), pose * compound->getChildTransform(i),
               link->body->part_collider(i));
    }
  }
  return true;
}

}  // namespace engine
