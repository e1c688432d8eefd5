#pragma once
#include "engine/physics/bullet.h"

namespace engine {

class ContactTracker;

// Reads the pairs touching after a step from Bullet's contact manifolds into
// the tracker. Bullet keeps points a little apart too; a trigger volume counts
// only what is inside it.
struct ContactGatherer {
  static void gather(btCollisionDispatcher& dispatcher, ContactTracker& tracker);
};

}  // namespace engine
