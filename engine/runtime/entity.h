#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/entity_id.h"

namespace engine {

class Scene;

// The rotation of Euler angles in degrees, in the entity's order (roll, pitch, yaw).
glm::quat euler_rotation(glm::vec3 degrees);

// A thing in the scene: name, tag, layer, a shown flag (own, and effective
// through its parents), a transform in its parent's space, and components.
// Coordinates: Y up, +Z forward, +X right; angles in degrees; Euler angles are
// applied roll (Z), then pitch (X), then yaw (Y).
class Entity {
 public:
  Entity(Scene& scene, std::string name);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId id() const { return id_; }
  Scene& scene() const { return *scene_; }
  Runtime& runtime() const;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  // Effective state: shown itself and every parent shown (and in the scene).
  bool shown() const { return active_; }
  bool shown_self() const { return shown_self_; }
  void set_shown(bool shown);
  bool destroying() const { return destroying_; }
  // Destroyed at the end of the frame, with its children.
  void destroy();

  // Hierarchy.
  Entity* parent() const { return parent_; }
  void set_parent(Entity* parent, bool keep_world = true);
  size_t child_count() const { return children_.size(); }
  Entity& child(long long index) const;  // a fault past the end
  const std::vector<Entity*>& children() const { return children_; }
  Entity* find_child(const std::string& name) const;  // direct or deeper, any state

  // Transform, local to the parent. A change marks the entity and everything
  // under it as moved; the world transform is worked out again only for
  // moved ones, when next read, so reading a still entity's costs nothing.
  const glm::vec3& local_position() const { return local_position_; }
  void set_local_position(glm::vec3 p) {
    if (p == local_position_) return;
    local_position_ = p;
    moved();
  }
  const glm::quat& local_rotation() const { return local_rotation_; }
  void set_local_rotation(glm::quat q) {
    if (q == local_rotation_) return;
    local_rotation_ = q;
    moved();
  }
  const glm::vec3& local_scale() const { return local_scale_; }
  void set_local_scale(glm::vec3 s) {
    if (s == local_scale_) return;
    local_scale_ = s;
    moved();
  }

  const glm::mat4& world_matrix() const { return world().matrix; }
  // Moves on whenever the world transform is worked out anew: a reader that
  // kept the stamp knows the entity has not moved while it still matches.
  std::uint64_t world_stamp() const { return world().stamp; }
  glm::vec3 position() const;
  void set_position(glm::vec3 p);
  glm::quat rotation() const;
  void set_rotation(glm::quat q);
  glm::vec3 euler() const;  // world, degrees
  void set_euler(glm::vec3 degrees);
  glm::vec3 local_euler() const;
  void set_local_euler(glm::vec3 degrees);
  glm::vec3 lossy_scale() const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void look_at(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  void rotate(glm::vec3 degrees);  // about its own axes, Euler order above
  glm::vec3 to_world(glm::vec3 local_point) const;
  glm::vec3 to_local(glm::vec3 world_point) const;

  // Components. add() hands back the component so the builder can fill it.
  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* get_in_children(bool include_hidden = false) const {
    if (!include_hidden && !active_ && !building()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->get_in_children<T>(include_hidden)) return t;
    return nullptr;
  }
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_hidden = false) const {
    if (!include_hidden && !active_ && !building()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->collect_in_children<T>(out, include_hidden);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  struct WorldCache {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::uint64_t stamp = 0;       // 0: never worked out
    std::uint64_t visit_mark = 0;  // the frame that last read it
  };
  const WorldCache& world() const;
  // Marks this entity and its subtree for a new world transform (a moved
  // entity's subtree is moved already, so the walk stops there) and names it
  // to the scene's list of moved ones; `always_named` names it even when it
  // was moved already (it changed parents, so it left its old subtree).
  void moved(bool always_named = false);
  void attach(std::unique_ptr<Component> c);
  bool building() const;
  bool parent_active() const;

  Scene* scene_;
  EntityId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool shown_self_ = true;
  bool active_ = false;
  bool destroying_ = false;
  bool activated_once_ = false;  // the scene has taken it in (built or created in play)
  mutable bool dirty_ = true;    // the world transform is to be worked out anew
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  size_t scene_slot_ = 0;    // position in the scene's entity list
  std::uint64_t order_ = 0;  // creation order, which is scene order
  glm::vec3 local_position_{0.0f};
  glm::quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 local_scale_{1.0f};
  mutable WorldCache world_;
};

}  // namespace engine
