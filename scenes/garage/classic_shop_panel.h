#pragma once
#include <functional>

namespace engine {
class Button;
class Entity;
class Label;
}  // namespace engine

namespace game {
class customizationscript;
}

namespace scenes {

class UiBuilder;
struct ShopStage;

// The older shop's screen and its script, on the stage's own truck for it.
struct ClassicShopPanel {
  engine::Entity* screen = nullptr;
  game::customizationscript* shop = nullptr;
  engine::Button* not_enough_ok = nullptr;
};

ClassicShopPanel build_classic_shop(UiBuilder& ui, engine::Entity& canvas, ShopStage& stage,
                                    engine::Label& coins);

}  // namespace scenes
