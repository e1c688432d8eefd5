/*
 * Walks the dispatcher's manifolds after a step and reports touching pairs of linked objects to
 * the tracker, which removes duplicates and works out the events.
 */
#include "engine/physics/contact_gatherer.h"

#include "engine/physics/contact_tracker.h"
#include "engine/physics/object_link.h"

namespace engine {

void ContactGatherer::gather(btCollisionDispatcher& d, ContactTracker& tracker) {
  const int n = d.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    auto* a = static_cast<ObjectLink*>(m->getBody0()->getUserPointer());
    auto* b = static_cast<ObjectLink*>(m->getBody1()->getUserPointer());
    if (!a || !b) continue;
    if (a->trigger || b->trigger) {
      bool inside = false;
      // A negative distance means overlap, so a point at 0.01 does not count for a trigger while
      // one at -0.01 does.
      for (int k = 0; k < points && !inside; ++k) inside = m->getContactPoint(k).getDistance() < 0;
      if (!inside) continue;
    }
    tracker.saw(*a, *b);
  }
}

}  // namespace engine
