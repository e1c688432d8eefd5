#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// A brake button pair for the selected truck: held, its body's drag is 2.5;
// let go, 0.01.
class brake : public engine::Behaviour {
 public:
  static constexpr float kHeld = 2.5f;
  static constexpr float kReleased = 0.01f;

  engine::List<engine::Ref<engine::Entity>> Car;  // one per truck, each with a body

  void BrakeStart();
  void BrakeEnd();
};

}  // namespace game
