#pragma once
#include <cstddef>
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

 private:
  friend class Entity;
  friend class Scene;
  Entity* entity_ = nullptr;
  bool created_ = false;
  bool live_ = false;  // on_shown was called and on_hidden not yet
};

}  // namespace engine
