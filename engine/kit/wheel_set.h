#pragma once
#include <memory>
#include <vector>

#include "engine/kit/wheel.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {

class Body;
class Physics;
class WheelRays;

// The wheels under one body, on Bullet's ray-cast vehicle: each wheel is a
// ray with a spring and a tyre. It is built on the body's Bullet body and
// built again when that changes (the body left the world and came back).
class WheelSet {
 public:
  struct Tuning {
    float rest_length = 0.3f;          // spring length at rest, metres
    float travel = 0.2f;               // metres either way
    float frequency = 1.6f;            // Hz the body bounces at on its springs
    float compression_damping = 0.3f;  // of critical
    float relaxation_damping = 0.5f;
    float grip = 1.2f;             // tyre friction
    float roll_influence = 0.25f;  // below 1 the tyres roll the body less in turns
  };

  WheelSet();
  ~WheelSet();
  WheelSet(const WheelSet&) = delete;
  WheelSet& operator=(const WheelSet&) = delete;

  // Whether it is built on the body's Bullet body as it is now.
  bool ready_for(const Body& body) const;
  void build(Physics& physics, Body& body, const std::vector<Wheel>& wheels, const Tuning& t);
  void clear();
  bool built() const { return vehicle_ != nullptr; }
  size_t size() const { return wheels_.size(); }

  void set_steering(float radians);  // the wheels that steer
  void set_drive(float newtons);     // shared by the driven wheels
  // Brakes as decelerations of the body's mass; the handbrake acts on its wheels only.
  void set_brakes(float decel, float handbrake_decel, float mass, float dt);
  // A wheel that is up (a trailer's landing legs once coupled) touches nothing.
  void set_down(size_t i, bool down);
  void step(float dt);
  // Moves the wheel entities to the wheels: spring, steering and spin.
  void place_visuals(const Body& body);

  int on_ground() const;
  bool on_ground(size_t i) const;
  float spin(size_t i) const;        // radians rolled
  float steering(size_t i) const;    // radians
  float suspension(size_t i) const;  // spring length now, metres

 private:
  std::unique_ptr<WheelRays> rays_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
  btRigidBody* chassis_ = nullptr;
  std::vector<Wheel> wheels_;
  std::vector<bool> down_;
  Tuning tuning_;
};

}  // namespace engine
