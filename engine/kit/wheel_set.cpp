/*
 * Drives a body's wheels through Bullet's ray-cast vehicle. Building copies the wheel layout and
 * tuning and adds the wheels in order, so one index serves wheels_, down_ and Bullet's own list.
 * The setters write steering, drive and brakes into Bullet, the step consumes them, and the
 * visuals and readings then take the results back out. Until it is built, the setters do nothing
 * and the per-wheel readings give zero or false.
 */
#include "engine/kit/wheel_set.h"

#include <cmath>

#include "engine/kit/wheel_rays.h"
#include "engine/physics/body.h"
#include "engine/physics/convert.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {
constexpr float kUpLength = 0.001f;  // a raised wheel's ray: too short to touch anything
}

WheelSet::WheelSet() = default;
// Defined here because the unique_ptr members need the complete WheelRays and btRaycastVehicle
// types to delete them.
WheelSet::~WheelSet() = default;

// Compares pointers without following chassis_, so it may be asked after the body's Bullet body
// has gone.
bool WheelSet::ready_for(const Body& body) const {
  return vehicle_ && chassis_ && chassis_ == body.bullet();
}

// The vehicle goes first because it holds a raw pointer to the ray caster. wheels_ stays, so
// size() still reports the last layout.
void WheelSet::clear() {
  vehicle_.reset();
  rays_.reset();
  chassis_ = nullptr;
}

// Leaves the set cleared when the body is out of the world. Every wheel starts down again, so
// raised wheels must be raised anew after a rebuild.
void WheelSet::build(Physics& physics, Body& body, const std::vector<Wheel>& wheels,
                     const Tuning& t) {
  clear();
  chassis_ = body.bullet();
  if (!chassis_) return;
  wheels_ = wheels;
  tuning_ = t;
  down_.assign(wheels_.size(), true);
  rays_ = std::make_unique<WheelRays>(physics.world(), chassis_);
  btRaycastVehicle::btVehicleTuning bt;
  vehicle_ = std::make_unique<btRaycastVehicle>(bt, chassis_, rays_.get());
  vehicle_->setCoordinateSystem(0, 1, 2);  // right x, up y, forward z
  // Spring rates are per kilogram of the body in Bullet; spread the bounce
  // frequency over the wheels carrying it.
  float n = static_cast<float>(std::max<size_t>(wheels_.size(), 1));
  float w = 2.0f * 3.14159265f * t.frequency;
  // At 1.6 Hz w is about 10.05, so four wheels get a stiffness of about 25.3 each and a critical
  // damping of about 5.03.
  float stiffness = w * w / n;
  float critical = 2.0f * std::sqrt(stiffness / n);
  for (const Wheel& wh : wheels_) {
    // Bullet measures from the centre of mass and hangs the wheel below this point. Raising it by
    // the rest length puts the wheel's centre at its given position when the spring is at rest.
    glm::vec3 hard = wh.position + glm::vec3(0, t.rest_length, 0) - body.centre_of_mass();
    btWheelInfo& info = vehicle_->addWheel(to_bt(hard), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                           t.rest_length, wh.radius, bt, wh.steers);
    info.m_suspensionStiffness = stiffness * wh.spring;
    // Critical damping grows with the root of the stiffness: a spring of 4 needs twice the
    // damping.
    info.m_wheelsDampingCompression = t.compression_damping * critical * std::sqrt(wh.spring);
    info.m_wheelsDampingRelaxation = t.relaxation_damping * critical * std::sqrt(wh.spring);
    info.m_frictionSlip = t.grip;
    info.m_rollInfluence = t.roll_influence;
    info.m_maxSuspensionTravelCm = t.travel * 100.0f;
    // Bullet clamps the spring force to this, so it is set far above what a heavy vehicle needs.
    info.m_maxSuspensionForce = 1e9f;
  }
  vehicle_->resetSuspension();
}

void WheelSet::set_steering(float radians) {
  if (!vehicle_) return;
  for (size_t i = 0; i < wheels_.size(); ++i)
    if (wheels_[i].steers) vehicle_->setSteeringValue(radians, static_cast<int>(i));
}

void WheelSet::set_drive(float newtons) {
  if (!vehicle_) return;
  int driven = 0;
  for (auto& w : wheels_) driven += w.driven ? 1 : 0;
  // Wheels that are not driven are written as zero. Driven ones count even when raised: 9000 N
  // over two gives 4500 each.
  for (size_t i = 0; i < wheels_.size(); ++i)
    vehicle_->applyEngineForce(wheels_[i].driven && driven ? newtons / driven : 0.0f,
                               static_cast<int>(i));
}

void WheelSet::set_brakes(float decel, float handbrake_decel, float mass, float dt) {
  if (!vehicle_) return;
  int n = 0, hand = 0;
  for (size_t i = 0; i < wheels_.size(); ++i)
    if (down_[i]) {
      ++n;
      hand += wheels_[i].handbrake ? 1 : 0;
    }
  // Bullet's brake is the most impulse a tyre may take out in one step.
  for (size_t i = 0; i < wheels_.size(); ++i) {
    // Stopping 10000 kg at 5 m/s2 over a 0.02 s step takes 1000 N s, or 250 on each of four
    // lowered wheels. Raised wheels are left out of the count, so the others carry the full
    // amount.
    float impulse = n ? mass * decel * dt / n : 0.0f;
    if (wheels_[i].handbrake && hand) impulse += mass * handbrake_decel * dt / hand;
    vehicle_->setBrake(down_[i] ? impulse : 0.0f, static_cast<int>(i));
  }
}

void WheelSet::set_down(size_t i, bool down) {
  if (!vehicle_ || i >= wheels_.size() || down_[i] == down) return;
  down_[i] = down;
  btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
  // Bullet's ray is the rest length plus the radius, so both must shrink, leaving 0.002 m.
  info.m_suspensionRestLength1 = down ? tuning_.rest_length : kUpLength;
  info.m_wheelsRadius = down ? wheels_[i].radius : kUpLength;
  info.m_maxSuspensionTravelCm = down ? tuning_.travel * 100.0f : 0.0f;
}

// Steering, drive and brakes must be set before this call to count in the same step.
void WheelSet::step(float dt) {
  if (vehicle_) vehicle_->updateVehicle(dt);
}

void WheelSet::place_visuals(const Body& body) {
  if (!vehicle_) return;
  const btTransform& chassis = chassis_->getWorldTransform();
  glm::quat rot = to_glm(chassis.getRotation());
  for (size_t i = 0; i < wheels_.size(); ++i) {
    Entity* visual = wheels_[i].visual.get();
    if (!visual) continue;
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(i));
    // A raised wheel's spring length is the tiny one, which would draw it up inside the body, so
    // it is drawn at rest instead. For a lowered wheel, a spring pressed from 0.3 to 0.25 lifts
    // the visual by 0.05.
    float length = down_[i] ? info.m_raycastInfo.m_suspensionLength : tuning_.rest_length;
    glm::vec3 centre =
        wheels_[i].position - body.centre_of_mass() + glm::vec3(0, tuning_.rest_length - length, 0);
    visual->set_position(to_glm(chassis * to_bt(centre)));
    // Spin is applied first and steering second, so the axle turns with the steered wheel.
    visual->set_rotation(rot * glm::angleAxis(info.m_steering, glm::vec3(0, 1, 0)) *
                         glm::angleAxis(info.m_rotation, glm::vec3(1, 0, 0)));
  }
}

int WheelSet::on_ground() const {
  int n = 0;
  for (size_t i = 0; i < wheels_.size(); ++i) n += on_ground(i) ? 1 : 0;
  return n;
}

bool WheelSet::on_ground(size_t i) const {
  return vehicle_ && i < wheels_.size() && down_[i] &&
         vehicle_->getWheelInfo(static_cast<int>(i)).m_raycastInfo.m_isInContact;
}

float WheelSet::spin(size_t i) const {
  return vehicle_ && i < wheels_.size() ? vehicle_->getWheelInfo(static_cast<int>(i)).m_rotation
                                        : 0.0f;
}

float WheelSet::steering(size_t i) const {
  return vehicle_ && i < wheels_.size() ? vehicle_->getWheelInfo(static_cast<int>(i)).m_steering
                                        : 0.0f;
}

// For a raised wheel this is the shortened length once a step has run, not the rest length.
float WheelSet::suspension(size_t i) const {
  return vehicle_ && i < wheels_.size()
             ? vehicle_->getWheelInfo(static_cast<int>(i)).m_raycastInfo.m_suspensionLength
             : 0.0f;
}

}  // namespace engine
