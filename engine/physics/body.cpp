/*
 * Holds a body's settings and passes motion to its Bullet body while the physics keeps a record
 * for it. Changes to mass, kinematic state and gravity are reported to Physics, a new centre of
 * mass marks the shape dirty, and drag is only stored. Out of the world, velocities are read from
 * the stored copies.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <string>

#include "engine/physics/body_record.h"
#include "engine/physics/convert.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"

namespace engine {

Body& Body::set_mass(float kg) {
  // Bullet treats zero mass as immovable, so the mass is kept above it.
  kg = std::max(kg, 0.001f);
  if (kg == mass_) return *this;
  mass_ = kg;
  if (physics_) physics_->body_changed(*this);
  return *this;
}

Body& Body::set_drag(float d) {
  // Below zero, the drag factor 1 / (1 + drag * step) would speed the body up.
  drag_ = std::max(d, 0.0f);
  return *this;
}

Body& Body::set_angular_drag(float d) {
  angular_drag_ = std::max(d, 0.0f);
  return *this;
}

Body& Body::set_kinematic(bool on) {
  if (on == kinematic_) return *this;
  kinematic_ = on;
  if (physics_) physics_->body_changed(*this);
  return *this;
}

Body& Body::set_use_gravity(bool on) {
  if (on == gravity_) return *this;
  gravity_ = on;
  if (physics_) physics_->body_changed(*this);
  return *this;
}

Body& Body::set_centre_of_mass(glm::vec3 local) {
  if (local == com_) return *this;
  com_ = local;
  // Bullet keeps a body's origin at its centre of mass, so the shape's parts must shift when it
  // moves.
  if (record_) record_->shape_dirty = true;
  return *this;
}

btRigidBody* Body::bullet() const { return record_ ? record_->rigid.get() : nullptr; }

BoxCollider* Body::part_collider(int index) const {
  if (!record_ || index < 0 || static_cast<size_t>(index) >= record_->parts.size()) return nullptr;
  return record_->parts[static_cast<size_t>(index)].collider;
}

glm::vec3 Body::velocity() const {
  if (btRigidBody* rb = bullet()) return to_glm(rb->getLinearVelocity());
  return velocity_;
}

void Body::set_velocity(glm::vec3 v) {
  // Stored even for a kinematic body, though in the world velocity() reads Bullet's value instead.
  velocity_ = v;
  if (btRigidBody* rb = bullet(); rb && !kinematic_) rb->setLinearVelocity(to_bt(v));
}

glm::vec3 Body::angular_velocity() const {
  if (btRigidBody* rb = bullet()) return to_glm(rb->getAngularVelocity());
  return angular_;
}

void Body::set_angular_velocity(glm::vec3 w) {
  angular_ = w;
  if (btRigidBody* rb = bullet(); rb && !kinematic_) rb->setAngularVelocity(to_bt(w));
}

float Body::speed() const { return glm::length(velocity()); }

glm::vec3 Body::point_velocity(glm::vec3 world_point) const {
  btRigidBody* rb = bullet();
  if (!rb) return velocity_;
  // Bullet wants the arm from the centre of mass, so spin adds to the result: 2 rad/s at 3 m out
  // gives 6 m/s. Out of the world, spin is ignored.
  return to_glm(rb->getVelocityInLocalPoint(to_bt(world_point) - rb->getCenterOfMassPosition()));
}

// A force on a kinematic body or one out of the world is dropped, not kept for later.
void Body::add_force(glm::vec3 newtons) {
  if (btRigidBody* rb = bullet(); rb && !kinematic_) rb->applyCentralForce(to_bt(newtons));
}

void Body::add_force_at(glm::vec3 newtons, glm::vec3 world_point) {
  if (btRigidBody* rb = bullet(); rb && !kinematic_)
    rb->applyForce(to_bt(newtons), to_bt(world_point) - rb->getCenterOfMassPosition());
}

void Body::add_torque(glm::vec3 newton_metres) {
  if (btRigidBody* rb = bullet(); rb && !kinematic_) rb->applyTorque(to_bt(newton_metres));
}

void Body::add_impulse(glm::vec3 newton_seconds) {
  if (btRigidBody* rb = bullet(); rb && !kinematic_) rb->applyCentralImpulse(to_bt(newton_seconds));
}

void Body::on_shown() {
  // Looked up once and kept through hiding, so showing the body again adds it to the same Physics.
  if (!physics_) physics_ = runtime().find_service<Physics>();
  if (physics_) physics_->add(*this);
}

void Body::on_hidden() {
  if (physics_) physics_->remove(*this);
}

void Body::on_destroyed() {
  if (physics_) physics_->entity_going(*this);
}

std::string Body::describe() const {
  // The cast drops the fraction, so 0.5 kg reads as "mass 0".
  std::string s = "mass " + std::to_string(static_cast<int>(mass_));
  if (kinematic_) s += " kinematic";
  return s;
}

}  // namespace engine
