#pragma once
#include <cstdint>

namespace engine {

class Body;
class BoxCollider;
class Entity;

// What every Bullet collision object of ours points back to. A body's solid
// boxes share one object (collider null); a standalone collider, static or
// riding on a body, has its own.
struct ObjectLink {
  uint32_t serial = 0;  // never reused, so pairs can be told apart after removal
  Body* body = nullptr;
  BoxCollider* collider = nullptr;
  bool trigger = false;

  // The entity the other side of a contact sees: a body's solid boxes all
  // count as the body; a trigger is its own entity.
  Entity& event_entity() const;
  // The body's entity when it is not the event entity (a trigger riding on a
  // body also reports to the body's scripts), else null.
  Entity* second_recipient() const;
};

}  // namespace engine
