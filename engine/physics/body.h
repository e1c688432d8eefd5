#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/component.h"

class btRigidBody;

namespace engine {

class BoxCollider;
class Physics;
struct BodyRecord;

// A rigid body: the solid box colliders of its entity and of its children move
// as one. Dynamic bodies are moved by the physics and write their pose back to
// the entity each step; moving the entity from a script teleports the body. A
// kinematic body follows its entity and pushes dynamic ones aside.
//
// Drag slows the body each step by the factor 1 / (1 + drag * step): the game
// holds or stops a vehicle by raising it (0.05 coasts, 2 crawls, 5 and up stop).
class Body : public Component {
 public:
  explicit Body(float mass = 1.0f) : mass_(mass) {}

  float mass() const { return mass_; }
  Body& set_mass(float kg);
  float drag() const { return drag_; }
  Body& set_drag(float d);
  float angular_drag() const { return angular_drag_; }
  Body& set_angular_drag(float d);
  bool kinematic() const { return kinematic_; }
  Body& set_kinematic(bool on);
  bool use_gravity() const { return gravity_; }
  Body& set_use_gravity(bool on);
  // In the entity's space; a low centre keeps a tall vehicle on its wheels.
  glm::vec3 centre_of_mass() const { return com_; }
  Body& set_centre_of_mass(glm::vec3 local);

  // World metres per second; radians per second.
  glm::vec3 velocity() const;
  void set_velocity(glm::vec3 v);
  glm::vec3 angular_velocity() const;
  void set_angular_velocity(glm::vec3 w);
  float speed() const;
  glm::vec3 point_velocity(glm::vec3 world_point) const;

  // Forces act during the next fixed step only; impulses change velocity at once.
  void add_force(glm::vec3 newtons);
  void add_force_at(glm::vec3 newtons, glm::vec3 world_point);
  void add_torque(glm::vec3 newton_metres);
  void add_impulse(glm::vec3 newton_seconds);

  // In the physics world (shown, with physics installed).
  bool in_world() const { return record_ != nullptr; }
  // The Bullet body while in the world, for kit parts (vehicle wheels, couplings).
  btRigidBody* bullet() const;
  // The collider behind child `index` of the body's compound shape (null if gone).
  BoxCollider* part_collider(int index) const;

  void on_shown() override;
  void on_hidden() override;
  void on_destroyed() override;
  std::string describe() const override;

 private:
  friend class Physics;
  float mass_;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  bool kinematic_ = false;
  bool gravity_ = true;
  glm::vec3 com_{0.0f};
  glm::vec3 velocity_{0.0f};  // kept while out of the world
  glm::vec3 angular_{0.0f};
  Physics* physics_ = nullptr;
  BodyRecord* record_ = nullptr;
};

}  // namespace engine
