#include "engine/kit/trailer.h"

#include <cmath>

#include "engine/kit/hitches.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/convert.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

// The joint's first axis is the free one; turn it to point up, so yaw gets
// the wide range and pitch the narrow middle one.
btTransform joint_frame(glm::vec3 local_point, glm::vec3 centre_of_mass) {
  btMatrix3x3 basis(0, -1, 0,  //
                    1, 0, 0,   //
                    0, 0, 1);
  return btTransform(basis, to_bt(local_point - centre_of_mass));
}

constexpr float kUncoupledBrake = 6.0f;  // spring brakes come on once the air line is off

}  // namespace

Trailer::Trailer() = default;
Trailer::~Trailer() { drop_constraint(); }

Body* Trailer::body() const { return entity().get<Body>(); }

bool Trailer::can_couple(Vehicle& truck) const {
  Body* tb = truck.body();
  Body* b = body();
  if (!truck.has_fifth_wheel || !tb || !b || !tb->bullet() || !b->bullet()) return false;
  if (tb->kinematic() || b->kinematic() || truck.trailer_) return false;
  return glm::length(truck.fifth_wheel_world() - kingpin_world()) <= couple_radius;
}

bool Trailer::couple(Vehicle& truck) {
  if (hitched()) return tractor_ == &truck;
  if (!can_couple(truck)) return false;
  Body& tb = *truck.body();
  Body& b = *body();
  joint_ = std::make_unique<btGeneric6DofConstraint>(
      *tb.bullet(), *b.bullet(), joint_frame(truck.fifth_wheel, tb.centre_of_mass()),
      joint_frame(kingpin, b.centre_of_mass()), true);
  joint_->setLinearLowerLimit(btVector3(0, 0, 0));
  joint_->setLinearUpperLimit(btVector3(0, 0, 0));
  float yaw = glm::radians(yaw_limit_degrees), pitch = glm::radians(pitch_limit_degrees),
        roll = glm::radians(roll_limit_degrees);
  joint_->setAngularLowerLimit(btVector3(-yaw, -pitch, -roll));
  joint_->setAngularUpperLimit(btVector3(yaw, pitch, roll));
  physics_ = &runtime().service<Physics>();
  physics_->world().addConstraint(joint_.get(), true);
  tractor_ = &truck;
  truck.trailer_ = this;
  set_legs(false);
  if (on_hitch_change) on_hitch_change(true);
  return true;
}

void Trailer::drop_constraint() {
  if (joint_) {
    physics_->world().removeConstraint(joint_.get());
    joint_.reset();
  }
  if (tractor_) tractor_->trailer_ = nullptr;
  tractor_ = nullptr;
}

void Trailer::uncouple() {
  if (!hitched()) return;
  drop_constraint();
  armed_ = false;
  set_legs(true);
  if (on_hitch_change) on_hitch_change(false);
}

float Trailer::articulation_degrees() const {
  if (!tractor_) return 0.0f;
  glm::vec3 tf = tractor_->entity().forward(), f = entity().forward();
  glm::vec3 tr = tractor_->entity().right();
  // The trailer's nose swinging left of the truck's line puts its tail to the right.
  return -glm::degrees(std::atan2(glm::dot(f, tr), glm::dot(f, tf)));
}

void Trailer::set_legs(bool down) {
  for (size_t i = 0; i < legs.size(); ++i) set_.set_down(wheels.size() + i, down);
}

void Trailer::on_shown() {
  if (auto* p = runtime().find_service<Physics>()) p->add_listener(*this);
  registered_ = true;
}

void Trailer::on_hidden() {
  if (!registered_) return;
  registered_ = false;
  bool was = hitched();
  drop_constraint();
  armed_ = true;
  set_.clear();
  if (auto* p = runtime().find_service<Physics>()) p->remove_listener(*this);
  if (was && on_hitch_change) on_hitch_change(false);
}

void Trailer::before_step(float dt) {
  Body* b = body();
  if (!b || !b->bullet()) return;
  if (!set_.ready_for(*b)) {
    std::vector<Wheel> all = wheels;
    all.insert(all.end(), legs.begin(), legs.end());
    set_.build(runtime().service<Physics>(), *b, all, suspension);
    set_legs(!hitched());
  }
  if (b->kinematic()) return;
  set_.set_brakes(hitched() ? brake_ : kUncoupledBrake, 0.0f, b->mass(), dt);
  set_.step(dt);
}

void Trailer::after_step(float) {
  Body* b = body();
  if (b && set_.built()) set_.place_visuals(*b);
  if (hitched() || !b) return;
  // Couples by itself when a truck's fifth wheel reaches the kingpin; after an
  // uncoupling only once the two have parted.
  bool near = false;
  for (Vehicle* v : Hitches::of(runtime()).vehicles()) {
    if (!v->has_fifth_wheel || !v->body()) continue;
    float d = glm::length(v->fifth_wheel_world() - kingpin_world());
    if (d <= couple_radius * 2.0f) near = true;
    if (armed_ && auto_couple && couple(*v)) return;
  }
  if (!near) armed_ = true;
}

void Trailer::body_leaving(Body& b) {
  if (&b == body()) set_.clear();
  if (hitched() && (&b == body() || &b == tractor_->body())) lose_tractor();
}

void Trailer::lose_tractor() {
  // Not the driver's choice (a body left the world): free to couple again at once.
  if (!hitched()) return;
  drop_constraint();
  armed_ = true;
  set_legs(true);
  if (on_hitch_change) on_hitch_change(false);
}

}  // namespace engine
