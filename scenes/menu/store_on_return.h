#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {
class MenuScene;
}

namespace scenes {

// The customization screens are reached from the truck store: coming back
// from them, the menu opens on the store again instead of the main menu.
class StoreOnReturn : public engine::Behaviour {
 public:
  static bool from_garage;  // set by the garage's way back, taken at the next start
  engine::Ref<game::MenuScene> menu;

  void on_start() override;
};

}  // namespace scenes
