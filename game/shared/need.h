#pragma once
#include <string>

#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/type_name.h"

namespace game {

// The component of type T on an entity, looked up where a script uses it; an
// entity without one ends the step like any missing reference.
template <class T>
T& need(const engine::Entity& e) {
  if (T* t = e.get<T>()) return *t;
  throw engine::MissingReference(engine::type_name<T>() + " on '" + e.name() + "'");
}

}  // namespace game
