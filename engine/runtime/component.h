#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/runtime/component_pool.h"

namespace engine {

class Entity;
class Scene;
class Runtime;

// Something attached to an entity. The scene calls the lifecycle hooks: created
// once, the first time the entity is shown; shown/hidden whenever its effective
// state changes; destroyed once, when the entity goes.
class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  static void* operator new(std::size_t size) { return ComponentPool::allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept {
    ComponentPool::release(p, size);
  }

  Entity& entity() const { return *entity_; }
  Scene& scene() const;
  Runtime& runtime() const;
  // Taken into a shown part of the scene (and, for scripts, enabled).
  bool is_live() const { return live_; }

  virtual void on_created() {}
  virtual void on_shown() {}
  virtual void on_hidden() {}
  virtual void on_destroyed() {}
  // One line about this component for scene dumps (a label's text, say).
  virtual std::string describe() const { return {}; }
  // Kinds read every frame (cameras, lights, mesh renderers) name a list here
  // (live_list_key<Kind>()); the scene keeps each such list of live ones as
  // they come, go, show and hide, so nothing walks every entity to find them.
  virtual const void* live_list() const { return nullptr; }

 private:
  friend class Entity;
  friend class Scene;
  Entity* entity_ = nullptr;
  std::uint64_t seq_ = 0;        // attach order, for scene order within an entity
  std::int32_t list_slot_ = -1;  // place in the scene's live list of its kind
  bool created_ = false;
  bool live_ = false;  // on_shown was called and on_hidden not yet
};

// One key per listed kind.
template <class T>
const void* live_list_key() {
  static const char key = 0;
  return &key;
}

}  // namespace engine
