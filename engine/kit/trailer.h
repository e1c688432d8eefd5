#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/kit/wheel.h"
#include "engine/kit/wheel_set.h"
#include "engine/physics/step_listener.h"
#include "engine/runtime/behaviour.h"

class btGeneric6DofConstraint;

namespace engine {

class Body;
class Physics;
class Vehicle;

// A semi-trailer: its own axles at the back, landing legs at the front, and a
// kingpin that couples to a truck's fifth wheel. The coupling is made only
// when the kingpin and the fifth wheel meet within `couple_radius`, both
// bodies moving freely; the trailer then turns about the kingpin behind the
// truck (free in yaw up to a jackknife stop, a little in pitch and roll) and
// its legs come up. Uncoupled, the legs are down and its brakes hold it.
class Trailer : public Behaviour, public StepListener {
 public:
  std::vector<Wheel> wheels;
  std::vector<Wheel> legs;
  WheelSet::Tuning suspension;
  glm::vec3 kingpin{0.0f};  // in the trailer's space
  float couple_radius = 0.5f;
  bool auto_couple = true;
  float yaw_limit_degrees = 80.0f;
  float pitch_limit_degrees = 12.0f;
  float roll_limit_degrees = 4.0f;
  std::function<void(bool hitched)> on_hitch_change;

  // The hitch flag: whether it is coupled to a truck now.
  bool hitched() const { return tractor_ != nullptr; }
  Vehicle* tractor() const { return tractor_; }
  glm::vec3 kingpin_world() const { return entity().to_world(kingpin); }
  // Couples to this truck if the points meet within the radius; false otherwise.
  bool couple(Vehicle& truck);
  // Lets go. It does not couple again by itself until the points have parted.
  void uncouple();
  // The angle between trailer and truck about the vertical, degrees, positive
  // when the trailer swings to the truck's right.
  float articulation_degrees() const;
  // The truck's service brake reaching the trailer's axles, m/s2.
  void set_brake(float decel) { brake_ = decel; }
  const WheelSet& wheel_set() const { return set_; }
  Body* body() const;

  Trailer();
  ~Trailer() override;
  void on_shown() override;
  void on_hidden() override;
  void before_step(float dt) override;
  void after_step(float dt) override;
  void body_leaving(Body& b) override;

 private:
  friend class Vehicle;
  bool can_couple(Vehicle& truck) const;
  void lose_tractor();
  void drop_constraint();
  void set_legs(bool down);

  WheelSet set_;
  std::unique_ptr<btGeneric6DofConstraint> joint_;
  Physics* physics_ = nullptr;  // the world the joint is in
  Vehicle* tractor_ = nullptr;
  bool armed_ = true;  // may couple by itself
  bool registered_ = false;
  float brake_ = 0.0f;
};

}  // namespace engine
