/*
 * Keeps a Bullet world in step with the scene's entities. Components coming, going or changing
 * mostly just set dirty flags; resolve() later settles which body owns each collider and builds
 * what is missing. A fixed step resolves, lets listeners act, brings poses up to date, simulates,
 * writes dynamic poses back to the entities and then delivers contact events. Rays run the same
 * update first, so they see entities moved since the last step. Exits caused by removals wait in
 * pending_ until the next step, or go out at once when the entity is being destroyed.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/body_record.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_poses.h"
#include "engine/physics/box_ray_cast.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider_record.h"
#include "engine/physics/collision_groups.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/contact_gatherer.h"
#include "engine/physics/convert.h"
#include "engine/physics/step_listener.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

namespace engine {

namespace {

// Only colliders with an object of their own get here. A solid box under a body has none, so a
// solid one is always static.
int group_of(const ColliderRecord& r) {
  if (!r.trigger) return groups::kStatic;
  return r.owner ? groups::kBodyTrigger : groups::kStaticTrigger;
}

int mask_of(const ColliderRecord& r) {
  if (!r.trigger) return groups::kStaticMask;
  return r.owner ? groups::kBodyTriggerMask : groups::kStaticTriggerMask;
}

// Constant-time removal that does not keep the order. Removing slot 1 of 5 moves the last record
// into slot 1 and sets its index to 1. Only the unique_ptrs swap, so the raw record_ pointers in
// the components stay good, but r itself is freed here.
template <class R>
void swap_remove(std::vector<std::unique_ptr<R>>& list, R* r) {
  size_t i = r->index;
  if (i + 1 != list.size()) {
    std::swap(list[i], list.back());
    list[i]->index = i;
  }
  list.pop_back();
}

}  // namespace

Physics::Physics(Runtime& runtime) : runtime_(runtime), bullet_(std::make_unique<BulletWorld>()) {}

// Objects leave the Bullet world before their records free them, and each component loses its back
// pointers, since it may outlive the physics. Exits queued on the way are not delivered.
Physics::~Physics() {
  for (auto& r : colliders_) {
    drop_collider_object(*r);
    r->collider->record_ = nullptr;
    r->collider->physics_ = nullptr;
  }
  for (auto& r : bodies_) {
    take_from_world(*r);
    r->body->record_ = nullptr;
    r->body->physics_ = nullptr;
  }
}

// Can be called again: a second call returns the service already there. Components that went live
// before the physics existed are picked up by adopt_scene().
Physics& Physics::install(Runtime& runtime) {
  if (auto* p = runtime.find_service<Physics>()) return *p;
  auto owned = std::make_unique<Physics>(runtime);
  Physics& p = *owned;
  runtime.own<Physics>(std::move(owned));
  runtime.add_system(p);
  p.adopt_scene();
  return p;
}

void Physics::adopt_scene() {
  if (!runtime_.has_scene()) return;
  for (auto& e : runtime_.scene().entities()) {
    for (auto& c : e->components()) {
      if (!c->is_live()) continue;
      if (auto* b = dynamic_cast<Body*>(c.get())) {
        b->physics_ = this;
        add(*b);
      } else if (auto* bc = dynamic_cast<BoxCollider*>(c.get())) {
        bc->physics_ = this;
        // A disabled collider still learns its physics, but gets no record.
        if (bc->enabled()) add(*bc);
      }
    }
  }
}

void Physics::set_gravity(glm::vec3 g) {
  gravity_ = g;
  bullet_->world().setGravity(to_bt(g));
}

btDiscreteDynamicsWorld& Physics::world() { return bullet_->world(); }

void Physics::add_listener(StepListener& l) {
  // Adding the same listener twice has no effect, so each is called once a step.
  if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end())
    listeners_.push_back(&l);
}

void Physics::remove_listener(StepListener& l) {
  for (auto& p : listeners_)
    if (p == &l) {
      // Leaves a hole instead of erasing, so a listener may remove itself or another while a loop
      // over the list is running. fixed_step() closes the holes after its last loop.
      p = nullptr;
      listeners_holes_ = true;
    }
}

// --- components coming and going -------------------------------------------

void Physics::add(Body& b) {
  // Makes the record only; the Bullet body is built at the next resolve(). Until then in_world()
  // is true while the record's rigid is still null.
  if (b.record_) return;
  b.physics_ = this;
  auto r = std::make_unique<BodyRecord>();
  r->body = &b;
  r->link.serial = next_serial_++;
  r->link.body = &b;
  r->index = bodies_.size();
  b.record_ = r.get();
  bodies_.push_back(std::move(r));
  // Colliders on or under this entity may now belong to this body, so ownership is worked out
  // again.
  topology_dirty_ = true;
}

void Physics::remove(Body& b) {
  BodyRecord* r = b.record_;
  if (!r) return;
  // Listeners hear of it first, while the record and its Bullet body still exist, so they can let
  // go of anything tied to it.
  for (StepListener* l : listeners_)
    if (l) l->body_leaving(b);
  take_from_world(*r);
  tracker_.forget(r->link.serial, pending_);
  // Triggers riding on this body point at it; they get new objects at the next resolve.
  for (auto& c : colliders_)
    if (c->owner == &b) {
      drop_collider_object(*c);
      // Done for solid parts as well as triggers: no collider record may keep a pointer to a body
      // that has left. Being dirty, each finds its new place at the next resolve.
      c->owner = nullptr;
      c->link.body = nullptr;
      c->dirty = true;
    }
  // A body that comes back starts at rest.
  b.velocity_ = glm::vec3(0.0f);
  b.angular_ = glm::vec3(0.0f);
  // Cleared before swap_remove(), which frees the record.
  b.record_ = nullptr;
  swap_remove(bodies_, r);
  topology_dirty_ = true;
  // Exit events name entities by id and are dropped once the entity is gone, so a dying entity's
  // exits go out now. One that is only hidden can wait for the next step.
  if (b.entity().destroying()) deliver_pending();
}

// Mass, gravity, flags and collision group are all applied in put_in_world(), so a change means
// taking the body out and adding it again. The tracker is not told, so this queues no exits.
void Physics::body_changed(Body& b) {
  BodyRecord* r = b.record_;
  if (!r || !r->rigid) return;
  // The Bullet flag still holds the mode from the last put_in_world(), while b already holds the
  // new one.
  bool was_kinematic = r->rigid->isKinematicObject();
  take_from_world(*r);
  if (was_kinematic && !b.kinematic()) {
    // Released bodies start from the entity's pose, at rest.
    r->rigid->setCenterOfMassTransform(BoxPoses::body_pose(b));
    r->rigid->setLinearVelocity(btVector3(0, 0, 0));
    r->rigid->setAngularVelocity(btVector3(0, 0, 0));
    r->written_position = b.entity().local_position();
    r->written_rotation = b.entity().local_rotation();
  }
  put_in_world(*r);
}

void Physics::add(BoxCollider& c) {
  if (c.record_) return;
  c.physics_ = this;
  auto r = std::make_unique<ColliderRecord>();
  r->collider = &c;
  r->link.serial = next_serial_++;
  r->link.collider = &c;
  r->index = colliders_.size();
  c.record_ = r.get();
  colliders_.push_back(std::move(r));
  topology_dirty_ = true;
}

void Physics::remove(BoxCollider& c) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  drop_collider_object(*r);
  if (r->owner && r->owner->record_) {
    for (auto& part : r->owner->record_->parts)
      if (part.collider == &c) {
        // The part stays in the list with no collider until the rebuild, so part_collider() gives
        // null for it and the other child indices do not shift.
        part.collider = nullptr;
        r->owner->record_->shape_dirty = true;
      }
  }
  c.record_ = nullptr;
  swap_remove(colliders_, r);
  topology_dirty_ = true;
  if (c.entity().destroying()) deliver_pending();
}

void Physics::collider_changed(BoxCollider& c) {
  ColliderRecord* r = c.record_;
  if (!r) return;
  r->dirty = true;
  if (r->owner && r->owner->record_) r->owner->record_->shape_dirty = true;
  topology_dirty_ = true;
}

void Physics::entity_going(Component&) { deliver_pending(); }

// --- bringing Bullet up to date -------------------------------------------

Body* Physics::owner_of(const BoxCollider& c) const {
  // The nearest body up the tree wins, starting with the collider's own entity. A body that is out
  // of the world is passed over, so the box can join one higher up or become static.
  for (const Entity* e = &c.entity(); e; e = e->parent())
    if (auto* b = e->get<Body>(); b && b->record_) return b;
  return nullptr;
}

// Settles each collider as either a part of a body's compound or an object of its own. Ownership
// for all colliders comes first, then the shapes, since rebuild_shape() picks its parts by owner.
void Physics::resolve() {
  if (!topology_dirty_) return;
  topology_dirty_ = false;
  for (auto& r : colliders_) {
    BoxCollider& c = *r->collider;
    Body* owner = owner_of(c);
    bool standalone = c.trigger() || !owner;
    // An owner but no object means it was a solid part, so the old body must lose the box as well
    // as the new one gain it.
    bool was_part = r->owner && !r->object;
    bool moved =
        owner != r->owner || c.trigger() != r->trigger || standalone != (r->object != nullptr);
    if (!moved && r->dirty && r->object) {
      // Same place in the world, new size or centre: reshape without leaving any volume.
      r->dirty = false;
      place_collider(*r, true);
      continue;
    }
    // A resized solid part has not moved but is dirty, and has no object to reshape. It falls
    // through, and its owner's compound is marked for a rebuild.
    if (!moved && !r->dirty) continue;
    if (was_part && r->owner->record_) r->owner->record_->shape_dirty = true;
    drop_collider_object(*r);
    // Set before make_collider_object(), which reads owner and trigger to choose the group, mask
    // and flags.
    r->owner = owner;
    r->link.body = owner;
    r->link.trigger = c.trigger();
    r->trigger = c.trigger();
    r->dirty = false;
    if (standalone)
      make_collider_object(*r);
    else
      owner->record_->shape_dirty = true;
  }
  for (auto& r : bodies_)
    if (r->shape_dirty || !r->rigid) rebuild_shape(*r);
}

// Builds a fresh compound from the colliders this body owns. The Bullet body is created once and
// kept through later rebuilds, so its velocity carries over.
void Physics::rebuild_shape(BodyRecord& r) {
  ++shape_builds_;
  Body& b = *r.body;
  Entity& e = b.entity();
  std::vector<BodyRecord::Part> parts;
  for (auto& c : colliders_)
    if (c->owner == &b && !c->collider->trigger()) parts.push_back(BoxPoses::part(e, *c->collider));
  auto shape = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
  std::vector<std::unique_ptr<btBoxShape>> boxes;
  for (auto& p : parts) {
    boxes.push_back(std::make_unique<btBoxShape>(to_bt(p.half)));
    // Bullet takes the compound's origin as the centre of mass, so children shift by it: a box at
    // height 1.0 with the centre at 0.4 becomes a child at 0.6.
    shape->addChildShape(to_bt(p.position - b.centre_of_mass(), p.rotation), boxes.back().get());
  }
  if (!r.rigid) {
    btRigidBody::btRigidBodyConstructionInfo info(b.mass(), nullptr, shape.get());
    info.m_startWorldTransform = BoxPoses::body_pose(b);
    r.rigid = std::make_unique<btRigidBody>(info);
    r.rigid->setUserPointer(&r.link);
    r.rigid->setActivationState(DISABLE_DEACTIVATION);
    r.rigid->setDamping(0, 0);  // drag is ours (see Body)
    r.rigid->setLinearVelocity(to_bt(b.velocity_));
    r.rigid->setAngularVelocity(to_bt(b.angular_));
    r.written_position = e.local_position();
    r.written_rotation = e.local_rotation();
  } else {
    // Out of the world before the shape changes, so no cached pair is left working with the old
    // shape.
    take_from_world(r);
    r.rigid->setCollisionShape(shape.get());
    // The entity holds the pose; the centre of mass may have moved under it.
    r.rigid->setCenterOfMassTransform(BoxPoses::body_pose(b));
  }
  r.shape = std::move(shape);  // the old compound and boxes go only now, unused
  r.boxes = std::move(boxes);
  r.parts = std::move(parts);
  r.shape_dirty = false;
  put_in_world(r);
}

void Physics::put_in_world(BodyRecord& r) {
  Body& b = *r.body;
  btRigidBody& rb = *r.rigid;
  int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic()) {
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet moves nothing of zero mass, so forces and contacts leave a kinematic body where its
    // entity put it.
    rb.setMassProps(0, btVector3(0, 0, 0));
  } else {
    rb.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    // Zero mass would make Bullet treat a dynamic body as static, hence the floor.
    float mass = std::max(b.mass(), 0.001f);
    if (r.shape->getNumChildShapes() > 0)
      r.shape->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(mass, mass, mass);  // a body with no boxes still turns sanely
    // Comes after setCollisionFlags(): a kinematic body's zero mass also set Bullet's static flag,
    // and a non-zero mass here clears it again.
    rb.setMassProps(mass, inertia);
  }
  rb.updateInertiaTensor();
  int gflags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  // Keeps a later set_gravity() from reaching a body that opted out, since Bullet hands world
  // gravity to its bodies.
  rb.setFlags(b.use_gravity() ? gflags : gflags | BT_DISABLE_WORLD_GRAVITY);
  if (b.kinematic())
    bullet_->world().addRigidBody(&rb, groups::kKinematic, groups::kKinematicMask);
  else
    bullet_->world().addRigidBody(&rb, groups::kDynamic, groups::kDynamicMask);
  // After the add, because addRigidBody() may put the world's gravity on the body, and after the
  // mass, which Bullet uses to turn the acceleration into a force.
  rb.setGravity(b.use_gravity() && !b.kinematic() ? to_bt(gravity_) : btVector3(0, 0, 0));
  // With the blanket bounds refresh off (see BulletWorld), Bullet updates the bounds of awake
  // objects only, so a moving body must not fall asleep.
  rb.setActivationState(DISABLE_DEACTIVATION);
}

void Physics::take_from_world(BodyRecord& r) {
  if (r.rigid && r.rigid->isInWorld()) bullet_->world().removeRigidBody(r.rigid.get());
}

void Physics::make_collider_object(ColliderRecord& r) {
  BoxCollider& c = *r.collider;
  Entity& e = c.entity();
  r.pose = e.world_matrix();
  r.stamp = e.world_stamp();
  r.centre = c.centre();
  r.half = BoxPoses::half_extents(c);
  r.shape = std::make_unique<btBoxShape>(to_bt(r.half));
  r.object = std::make_unique<btCollisionObject>();
  r.object->setCollisionShape(r.shape.get());
  r.object->setUserPointer(&r.link);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.object->setCollisionFlags(flags);
  // Without a body it is asleep, so a step leaves its bounds alone: Bullet is
  // told only when it moved (place_collider). The bodies that touch it are
  // awake, so its contacts still count; one riding on a body stays awake.
  r.object->setActivationState(r.owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  r.object->setWorldTransform(to_bt(e.to_world(r.centre), e.rotation()));
  bullet_->world().addCollisionObject(r.object.get(), group_of(r), mask_of(r));
}

void Physics::drop_collider_object(ColliderRecord& r) {
  if (!r.object) return;
  bullet_->world().removeCollisionObject(r.object.get());
  // Ends the pairs under this serial; the exits go to pending_, not straight to scripts.
  tracker_.forget(r.link.serial, pending_);
  r.object.reset();
  r.shape.reset();
}

void Physics::place_collider(ColliderRecord& r, bool reshape) {
  if (!r.object) return;
  Entity& e = r.collider->entity();
  // Unmoved: the entity's cached world transform still carries the stamp it was placed with.
  if (!reshape && e.world_stamp() == r.stamp) return;
  r.stamp = e.world_stamp();
  const glm::mat4& m = e.world_matrix();
  // A new stamp can come with an equal matrix; then the stamp is remembered and Bullet is left
  // alone. A reshape skips both tests, as size or centre can change while the entity stands still.
  if (m == r.pose && !reshape) return;
  r.pose = m;
  r.centre = r.collider->centre();
  glm::vec3 half = BoxPoses::half_extents(*r.collider);
  if (half != r.half) {
    // A new size needs a new shape; re-adding keeps Bullet's cached pair work honest.
    bullet_->world().removeCollisionObject(r.object.get());
    auto shape = std::make_unique<btBoxShape>(to_bt(half));
    // The object takes the new shape before the move below frees the old one.
    r.object->setCollisionShape(shape.get());
    r.shape = std::move(shape);
    r.half = half;
    r.object->setWorldTransform(to_bt(e.to_world(r.centre), e.rotation()));
    bullet_->world().addCollisionObject(r.object.get(), group_of(r), mask_of(r));
    return;
  }
  r.object->setWorldTransform(to_bt(e.to_world(r.centre), e.rotation()));
  // A sleeping object's bounds are not refreshed by the step, so without this the broadphase would
  // keep finding it at its old place.
  bullet_->world().updateSingleAabb(r.object.get());
}

void Physics::sync_body(BodyRecord& r) {
  Body& b = *r.body;
  Entity& e = b.entity();
  // Boxes on child entities that moved, or were resized, need a new compound.
  for (size_t i = 0; i < r.parts.size() && !r.shape_dirty; ++i) {
    BodyRecord::Part& p = r.parts[i];
    // Compared with the part as built, not as last seen, so slow drift adds up until it counts. A
    // shift of 0.00005 m is ignored; 0.001 m rebuilds.
    if (!p.collider || BoxPoses::differs(BoxPoses::part(e, *p.collider), p)) r.shape_dirty = true;
  }
  if (r.shape_dirty) rebuild_shape(r);
  btRigidBody& rb = *r.rigid;
  if (b.kinematic()) {
    // Bullet works out the kinematic velocity from the last step's pose to this one.
    rb.setWorldTransform(BoxPoses::body_pose(b));
    r.written_position = e.local_position();
    // Exact comparison works because write_back() stores the local pose as the entity reports it
    // after the write. A teleport leaves the velocity as it was.
    r.written_rotation = e.local_rotation();
  } else if (e.local_position() != r.written_position || e.local_rotation() != r.written_rotation) {
    rb.setCenterOfMassTransform(BoxPoses::body_pose(b));
    bullet_->world().updateSingleAabb(&rb);
    r.written_position = e.local_position();
    r.written_rotation = e.local_rotation();
  }
}

// Ownership first, then bodies, then standalone colliders. It is cheap when nothing moved, so each
// ray can afford to call it.
void Physics::prepare() {
  resolve();
  for (auto& r : bodies_) sync_body(*r);
  for (auto& r : colliders_) place_collider(*r, false);
}

void Physics::write_back(BodyRecord& r) {
  Body& b = *r.body;
  if (b.kinematic()) return;
  Entity& e = b.entity();
  const btTransform& t = r.rigid->getWorldTransform();
  glm::quat q = glm::normalize(to_glm(t.getRotation()));
  e.set_rotation(q);
  // Undoes body_pose(): Bullet's origin is the centre of mass. Upright, with the centre at -0.5
  // and Bullet's origin at height 1.0, the entity stands at 1.5.
  e.set_position(to_glm(t.getOrigin()) - q * b.centre_of_mass());
  r.written_position = e.local_position();
  r.written_rotation = e.local_rotation();
}

// --- the step ----------------------------------------------------------------

void Physics::fixed_step(Runtime& runtime, double step) {
  if (unloading_ || !runtime.has_scene()) return;
  const float dt = static_cast<float>(step);
  // Before the listeners, so they find every body built; prepare() then takes in whatever they
  // moved or changed.
  resolve();
  // By index, with the size read each time round, so a listener may add or remove others during
  // the call.
  for (size_t i = 0; i < listeners_.size(); ++i)
    if (StepListener* l = listeners_[i]) l->before_step(dt);
  prepare();
  for (auto& r : bodies_) {
    if (r->body->kinematic()) continue;
    btRigidBody& rb = *r->rigid;
    // Dividing slows without ever reversing for drag of zero or more: with drag 5 and a step of
    // 0.02 s, 10 m/s becomes 10 / 1.1, about 9.09.
    rb.setLinearVelocity(rb.getLinearVelocity() / (1.0f + r->body->drag() * dt));
    rb.setAngularVelocity(rb.getAngularVelocity() / (1.0f + r->body->angular_drag() * dt));
  }
  // Zero substeps tells Bullet to advance once by exactly dt, with no clock of its own and no
  // interpolated poses.
  bullet_->world().stepSimulation(dt, 0);
  ++steps_;
  for (auto& r : bodies_) write_back(*r);
  for (size_t i = 0; i < listeners_.size(); ++i)
    if (StepListener* l = listeners_[i]) l->after_step(dt);
  if (listeners_holes_) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
    listeners_holes_ = false;
  }
  gather_contacts();
  // Moved to a local list, since hooks may remove components and queue more exits while it is
  // being read. Exits from removals go ahead of this step's events.
  std::vector<ContactEvent> events = std::move(pending_);
  pending_.clear();
  events.insert(events.end(), events_.begin(), events_.end());
  events_.clear();
  deliver(events);
}

void Physics::gather_contacts() {
  ContactGatherer::gather(bullet_->dispatcher(), tracker_);
  tracker_.finish(events_);
}

void Physics::deliver(std::vector<ContactEvent>& events) {
  // Only the outermost call clears the flag. While it is set deliver_pending() does nothing, so
  // exits caused inside a hook wait instead of nesting.
  bool outer = !delivering_;
  delivering_ = true;
  ContactDelivery::deliver(runtime_, events);
  if (outer) delivering_ = false;
}

void Physics::deliver_pending() {
  if (unloading_ || delivering_ || pending_.empty()) return;
  std::vector<ContactEvent> events = std::move(pending_);
  pending_.clear();
  deliver(events);
}

// From here until scene_loaded() no step runs and no hook is called, so tearing down a scene does
// not run scripts on half-removed entities.
void Physics::scene_unloading(Runtime&) { unloading_ = true; }

void Physics::scene_loaded(Runtime&) {
  unloading_ = false;
  // Pairs and queued events of the old scene must not show up as exits in the new one.
  tracker_.clear();
  pending_.clear();
  events_.clear();
}

// --- rays --------------------------------------------------------------------

std::optional<RayHit> Physics::ray_cast(glm::vec3 origin, glm::vec3 direction, float max_distance,
                                        uint32_t layer_mask, bool hit_triggers) {
  return cast(nullptr, origin, direction, max_distance, layer_mask, hit_triggers);
}

std::optional<RayHit> Physics::ray_cast_past(const Body* skip, glm::vec3 origin,
                                             glm::vec3 direction, float max_distance,
                                             uint32_t layer_mask) {
  // With no body, or one out of the world, nothing is left out.
  const btCollisionObject* obj = skip && skip->record_ ? skip->record_->rigid.get() : nullptr;
  return cast(obj, origin, direction, max_distance, layer_mask, false);
}

std::optional<RayHit> Physics::cast(const btCollisionObject* skip, glm::vec3 origin,
                                    glm::vec3 direction, float max_distance, uint32_t mask,
                                    bool triggers) {
  float len = glm::length(direction);
  // Written as negated tests so that NaN is refused too, along with a zero direction or range.
  if (!(len > 1e-9f) || !(max_distance > 0.0f)) return std::nullopt;
  prepare();
  // Only the direction counts, not its length, so distances come out in world units: a hit at
  // fraction 0.25 of a range of 40 is 10 away.
  glm::vec3 dir = direction / len;
  BoxRayCast cb(to_bt(origin), to_bt(origin + dir * max_distance), mask, triggers, skip);
  cb.run(bullet_->world());
  if (!cb.hit()) return std::nullopt;
  RayHit h;
  h.distance = cb.fraction * max_distance;
  h.point = origin + dir * h.distance;
  h.normal = glm::normalize(to_glm(cb.normal));
  h.collider = cb.collider;
  h.entity = &cb.collider->entity();
  return h;
}

}  // namespace engine
