#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// A marker high over the map that follows the selected truck (store's
// carNumber), level, turned only by the truck's heading.
class TractorPoint : public engine::Behaviour {
 public:
  static constexpr float kHeight = 1436.0f;

  engine::List<engine::Ref<engine::Entity>> Truck;  // one per truck

  void on_update() override;
};

}  // namespace game
