#pragma once
#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/runtime/behaviour.h"

namespace scenes {

// Dresses a city truck in the paint the player has in use (the saved paint
// slot), wherever the truck is shown: the store, the Garage, a mission. It
// follows the slot when it changes while the scene is up; a colour only
// tried on in a shop stays until then.
class WornPaint : public engine::Behaviour {
 public:
  engine::MaterialPtr paint;  // the truck's own copy of its body paint
  glm::vec4 factory{1.0f};    // that paint as the truck left the factory

  // Gives `model` (a city truck's look) its own body paint and this behaviour.
  static WornPaint& dress(engine::Entity& model);

  void on_shown() override { follow(); }
  void on_start() override { follow(); }
  void on_update() override { follow(); }

 private:
  void follow();
  int slot_ = -1;  // the slot last put on
};

}  // namespace scenes
