#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// Puts the selected truck's saved parts on its model when a scene with the
// truck starts. It sits on each truck model with that model's lists; only the
// shown truck's copy starts.
class truckcustomization : public engine::Behaviour {
 public:
  using Parts = engine::List<engine::Ref<engine::Entity>>;

  Parts hoods;
  Parts grillights;
  Parts monuments;  // not re-applied: ornaments have no saved choice
  Parts steelframes;
  Parts headlightframes;
  Parts interior_lights;
  Parts curtains;  // not re-applied: curtains have no saved choice
  Parts trucks;

  void on_start() override;
};

}  // namespace game
