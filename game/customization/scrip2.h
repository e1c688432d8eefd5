#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/customization/truck_obj.h"

namespace game {

// An old start-up preference: when "currentgrill" holds 1, the selected truck
// shows grill light 1. Nothing writes that key any more; old saves may hold it.
class scrip2 : public engine::Behaviour {
 public:
  engine::List<engine::Ref<truckObj>> trucks;  // entry t is truck t + 1

  void on_start() override;
};

}  // namespace game
