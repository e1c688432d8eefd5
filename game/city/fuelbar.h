#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Image;
}

namespace game {

// The HUD's fuel gauge. The tank burns a little every frame; at the 5 % mark
// the game falls silent and the fuel panel opens until a refill starts, which
// fills the tank a unit a frame.
class fuelbar : public engine::Behaviour {
 public:
  static float health;     // the fuel level, 0 ... 100
  static float Gethealth;  // the fuel panel's gauge; never reset while the game runs

  engine::Ref<engine::Image> healthBar;  // taken from its own object at start
  float maxhealth = 100.0f;

  void on_start() override;
  void on_update() override;
};

}  // namespace game
