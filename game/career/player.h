#pragma once
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace game {

// The script on the semi-truck: paints the truck for the level when it opens
// and, when the truck drives into the level's finish, stops it, saves the
// progress and the cash, and brings up the level-complete panel.
class Player : public engine::Behaviour {
 public:
  // The pose the truck takes in the hitching volume; travels with the trailer.
  engine::Ref<engine::Entity> AttachHelper;
  engine::Ref<engine::Entity> TrailerJack;
  // Paint textures of the truck body; at least three.
  engine::List<engine::TexturePtr> textures;
  engine::MaterialPtr targetMaterial;
  // The showroom's hoods fitted to this truck, shown when owned and chosen
  // there; plainHood (none or one) is the truck's own, shown otherwise.
  engine::List<engine::Ref<engine::Entity>> hoods;
  engine::List<engine::Ref<engine::Entity>> plainHood;

  void on_start() override;
  void on_trigger_enter(engine::Entity& other) override;

  void AssigningrandomTexture();

 private:
  engine::Routine Finish(engine::Ref<engine::Entity> other);
};

}  // namespace game
