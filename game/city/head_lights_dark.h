#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// Shown, it switches the selected truck's headlights to the dark set.
class HeadLightsDark : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::Entity>> LightDim;   // one per truck
  engine::List<engine::Ref<engine::Entity>> LightDark;  // one per truck

  void on_shown() override;
};

}  // namespace game
