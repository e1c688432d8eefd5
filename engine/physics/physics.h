#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/contact_event.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layers.h"
#include "engine/physics/ray_hit.h"
#include "engine/runtime/system.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Body;
class BoxCollider;
class BulletWorld;
class Component;
class Entity;
class Runtime;
class StepListener;
struct BodyRecord;
struct ColliderRecord;

// The physics world of one runtime, on Bullet. Each fixed step of game time it
// moves the world on one step, writes dynamic bodies back to their entities,
// then calls the trigger and collision hooks of the scripts on both entities
// of every pair that began, lasted or ended, each pair once.
//
// A collider that is disabled, or whose entity is hidden or destroyed, leaves
// the world at once; the exits it causes are delivered after the next step (at
// once when its entity is being destroyed, while the entity still exists).
class Physics : public System {
 public:
  explicit Physics(Runtime& runtime);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The runtime's physics, made, provided as a service and added as a system
  // on first use.
  static Physics& install(Runtime& runtime);

  glm::vec3 gravity() const { return gravity_; }
  void set_gravity(glm::vec3 g);
  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  // The layer with that name, -1 if none ("Player" is always there).
  int layer(const std::string& name) const { return layers_.index(name); }

  // The nearest collider on the layers of the mask along the ray; triggers only
  // when asked for. A direction of zero length hits nothing.
  std::optional<RayHit> ray_cast(glm::vec3 origin, glm::vec3 direction, float max_distance,
                                 uint32_t layer_mask = Layers::kRayDefault,
                                 bool hit_triggers = false);
  // The same, passing through one body (a vehicle looking past itself).
  std::optional<RayHit> ray_cast_past(const Body* skip, glm::vec3 origin, glm::vec3 direction,
                                      float max_distance,
                                      uint32_t layer_mask = Layers::kRayDefault);

  void add_listener(StepListener& l);
  void remove_listener(StepListener& l);

  // Kit parts build on Bullet directly (wheels, couplings).
  btDiscreteDynamicsWorld& world();
  uint64_t steps() const { return steps_; }
  size_t body_count() const { return bodies_.size(); }
  size_t collider_count() const { return colliders_.size(); }
  size_t contact_pairs() const { return tracker_.pair_count(); }
  // How often a body's compound has been built: once each, unless its boxes change.
  uint64_t shape_builds() const { return shape_builds_; }

  void fixed_step(Runtime& runtime, double step) override;
  void scene_unloading(Runtime& runtime) override;
  void scene_loaded(Runtime& runtime) override;

  // Called by the components.
  void add(Body& b);
  void remove(Body& b);
  void body_changed(Body& b);
  void add(BoxCollider& c);
  void remove(BoxCollider& c);
  void collider_changed(BoxCollider& c);
  void entity_going(Component& c);

 private:
  void adopt_scene();
  // Brings Bullet up to date with the scene: which collider belongs to which
  // body, shapes, and poses that scripts changed.
  void prepare();
  void resolve();
  void rebuild_shape(BodyRecord& r);
  void place_collider(ColliderRecord& r, bool reshape);
  void make_collider_object(ColliderRecord& r);
  void drop_collider_object(ColliderRecord& r);
  void put_in_world(BodyRecord& r);
  void take_from_world(BodyRecord& r);
  void sync_body(BodyRecord& r);
  void write_back(BodyRecord& r);
  void gather_contacts();
  void deliver(std::vector<ContactEvent>& events);
  void deliver_pending();
  Body* owner_of(const BoxCollider& c) const;
  std::optional<RayHit> cast(const btCollisionObject* skip, glm::vec3 origin, glm::vec3 direction,
                             float max_distance, uint32_t mask, bool triggers);

  Runtime& runtime_;
  std::unique_ptr<BulletWorld> bullet_;
  Layers layers_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<StepListener*> listeners_;
  bool listeners_holes_ = false;
  ContactTracker tracker_;
  std::vector<ContactEvent> pending_;  // exits waiting for the next delivery
  std::vector<ContactEvent> events_;
  uint32_t next_serial_ = 1;
  uint64_t steps_ = 0;
  uint64_t shape_builds_ = 0;
  bool topology_dirty_ = true;
  bool unloading_ = false;
  bool delivering_ = false;
};

}  // namespace engine
