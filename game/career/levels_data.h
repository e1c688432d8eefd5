#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// One semi-truck level: where the truck and trailer start, the cargo, the
// objects of each phase, the delivery target and the pay. Sits on the level's
// own object, which stays hidden until that level is played.
class LevelsData : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> SemiTruckPos;
  engine::Ref<engine::Entity> SemiTrailerPos;
  engine::Ref<engine::Entity> TrailerLoad;
  // Shown while the trailer is not hitched (guide arrows toward it).
  engine::Ref<engine::Entity> ObjectsTrailerAttchTotrue;
  // Shown while it is hitched (guide arrows, the parking outline, the finish).
  engine::Ref<engine::Entity> ObjectsAfterTrailerAttchTotrue;
  engine::Ref<engine::Entity> ParkingPoint;
  int LevelReward = 0;
};

}  // namespace game
