/*
 * Works out which entities a contact concerns, from whichever of the two pointers the link holds;
 * at least one must be set.
 */
#include "engine/physics/object_link.h"

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"

namespace engine {

Entity& ObjectLink::event_entity() const { return collider ? collider->entity() : body->entity(); }

Entity* ObjectLink::second_recipient() const {
  if (!collider || !body) return nullptr;
  Entity& own = collider->entity();
  Entity& b = body->entity();
  return &own == &b ? nullptr : &b;
}

}  // namespace engine
