#pragma once
#include <functional>

namespace engine {
class Button;
class Entity;
}  // namespace engine

namespace game {
class trucksCustom;
}

namespace scenes {

class UiBuilder;
struct ShopStage;

// The per-truck shop's screen and its script, wired to the stage's trucks.
struct PartsShopPanel {
  engine::Entity* screen = nullptr;
  game::trucksCustom* shop = nullptr;
  engine::Button* not_enough_ok = nullptr;
  // Puts back the look of the kind being tried on (leaving the screen).
  std::function<void()> leave;
};

PartsShopPanel build_parts_shop(UiBuilder& ui, engine::Entity& canvas, ShopStage& stage);

}  // namespace scenes
