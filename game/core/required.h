#pragma once
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/type_name.h"

namespace game {

// The component of type T on an entity the scene promised to give one; a
// missing one is a fault that ends the current step, like a missing reference.
template <class T>
T& required(const engine::Entity& e) {
  if (T* c = e.get<T>()) return *c;
  throw engine::MissingReference(engine::type_name<T>() + " on '" + e.name() + "'");
}

}  // namespace game
