#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"

namespace game {

// What the three headlight-mode scripts share: each truck's dim and dark
// headlight sets, and switching the selected truck's (store's carNumber).
class HeadLightSets : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::Entity>> LightDim;   // one per truck
  engine::List<engine::Ref<engine::Entity>> LightDark;  // one per truck

 protected:
  void select(bool dim, bool dark);
};

}  // namespace game
