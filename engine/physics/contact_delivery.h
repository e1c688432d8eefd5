#pragma once
#include <vector>

#include "engine/physics/contact_event.h"

namespace engine {

class Runtime;

// Calls the trigger and collision hooks: on every enabled script of a shown
// entity, with the other entity; each hook guarded, so a fault in one is
// logged and the rest still run. Events whose entities are gone are dropped.
struct ContactDelivery {
  static void deliver(Runtime& runtime, const std::vector<ContactEvent>& events);
};

}  // namespace engine
