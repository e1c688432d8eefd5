/*
 * Keeps a box's settings and passes changes on to the physics world. Showing the entity looks up
 * the Physics service and registers the box, hiding it takes the box out again, and the setters
 * report a change only when the value differs.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"

namespace engine {

BoxCollider& BoxCollider::set_size(glm::vec3 s) {
  if (s != size_) {
    size_ = s;
    changed();
  }
  return *this;
}

BoxCollider& BoxCollider::set_centre(glm::vec3 c) {
  if (c != centre_) {
    centre_ = c;
    changed();
  }
  return *this;
}

BoxCollider& BoxCollider::set_trigger(bool on) {
  if (on != trigger_) {
    trigger_ = on;
    changed();
  }
  return *this;
}

BoxCollider& BoxCollider::set_enabled(bool on) {
  if (on == enabled_) return *this;
  enabled_ = on;
  // On a component that is not live only the flag changes; on_shown() reads it later.
  if (!is_live()) return *this;
  if (on)
    on_shown();
  else if (physics_)
    physics_->remove(*this);
  return *this;
}

// A box without a record needs no report, as its values are read when its shape is built.
void BoxCollider::changed() {
  if (physics_ && record_) physics_->collider_changed(*this);
}

void BoxCollider::on_shown() {
  if (!enabled_) return;
  if (!physics_) physics_ = runtime().find_service<Physics>();
  if (physics_) physics_->add(*this);
}

void BoxCollider::on_hidden() {
  if (physics_) physics_->remove(*this);
}

void BoxCollider::on_destroyed() {
  if (physics_) physics_->entity_going(*this);
}

std::string BoxCollider::describe() const {
  return std::string(trigger_ ? "trigger" : "box") + (enabled_ ? "" : " (disabled)");
}

}  // namespace engine
