#pragma once
#include "engine/physics/bullet.h"

namespace engine {

// Decides which broadphase pairs the step looks at: the group masks, and never
// two objects of the same body (a trigger riding on a truck does not report
// the truck itself).
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine
