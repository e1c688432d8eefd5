#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"
#include "game/core/hand_over.h"

namespace engine {
class Entity;
}

namespace scenes {

// Coming back from the customization screens ("Garage") the menu opens on
// its main menu, as it does back from a mission: with the coin bar up, so the
// coins the parts cost are seen to be gone.
class BackFromGarage : public engine::Behaviour, public game::GarageExit {
 public:
  engine::Ref<engine::Entity> coinbar;

  void on_start() override;
};

}  // namespace scenes
