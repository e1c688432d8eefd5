#pragma once
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/type_name.h"

namespace engine {

// A checked reference to an entity or to one of its components, as scene
// fields hold them. Reading one that was never set, or whose entity has been
// destroyed, is a MissingReference fault; it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : ptr_(&target), id_(id_of(target)) {}
  Ref(T* target) : ptr_(target), id_(target ? id_of(*target) : EntityId{}) {}

  bool alive() const { return ptr_ && EntityTable::lookup(id_) != nullptr; }
  explicit operator bool() const { return alive(); }
  T* get() const { return alive() ? ptr_ : nullptr; }
  T& operator*() const { return checked(); }
  T* operator->() const { return &checked(); }
  T& checked() const {
    if (!alive()) throw MissingReference(type_name<T>());
    return *ptr_;
  }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  static EntityId id_of(T& t) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Entity>)
      return t.id();
    else
      return t.entity().id();
  }
  T* ptr_ = nullptr;
  EntityId id_{};
};

// A checked reference to t, its type deduced (for scene builders filling fields).
template <class T>
Ref<T> ref_to(T& t) {
  return Ref<T>(t);
}

}  // namespace engine
