#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/component.h"

namespace engine {

class Physics;
struct ColliderRecord;

// A box in the entity's space: `size` across, centred on `centre`, scaled with
// the entity. Under an entity with a body (its own or a parent's) a solid box
// becomes part of that body; otherwise it is static ground or wall. A trigger
// box does not push: it reports what enters, stays in and leaves it.
// A disabled collider, or one on a hidden entity, is out of the world.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(glm::vec3 size = glm::vec3(1.0f), glm::vec3 centre = glm::vec3(0.0f),
                       bool trigger = false)
      : size_(size), centre_(centre), trigger_(trigger) {}

  glm::vec3 size() const { return size_; }
  BoxCollider& set_size(glm::vec3 s);
  glm::vec3 centre() const { return centre_; }
  BoxCollider& set_centre(glm::vec3 c);
  bool trigger() const { return trigger_; }
  BoxCollider& set_trigger(bool on);
  bool enabled() const { return enabled_; }
  BoxCollider& set_enabled(bool on);
  // Enabled and on a shown entity: the physics world holds it.
  bool in_world() const { return record_ != nullptr; }

  void on_shown() override;
  void on_hidden() override;
  void on_destroyed() override;
  std::string describe() const override;

 private:
  friend class Physics;
  void changed();
  glm::vec3 size_;
  glm::vec3 centre_;
  bool trigger_;
  bool enabled_ = true;
  Physics* physics_ = nullptr;
  ColliderRecord* record_ = nullptr;
};

}  // namespace engine
