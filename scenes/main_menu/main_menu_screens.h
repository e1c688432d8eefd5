#pragma once
#include <vector>

#include "scenes/build/menu_stage.h"
#include "scenes/build/message_panel.h"

namespace engine {
class Button;
class Entity;
class Label;
class Scene;
}  // namespace engine
namespace game {
class MainMenu;
class VehicleSelection;
}  // namespace game

namespace scenes {

class UiBuilder;

// The screens of "MainMenu", one builder each; build_main_menu wires them
// to the menu's and the showroom's fields.

// The 3D showroom floor: its trucks and hoods on their stands.
struct Showroom3D {
  engine::Entity* root = nullptr;
  std::vector<engine::Entity*> trucks;
  std::vector<engine::Entity*> hoods;
};
Showroom3D build_showroom_stage(engine::Scene& scene);

// The main menu: a column on the right, the truck on show to its left.
engine::Entity& build_main_screen(UiBuilder& ui, engine::Entity& canvas, game::MainMenu& menu);

// The mode selection: heading on top, the modes along the bottom.
struct ModeScreen {
  engine::Entity* panel = nullptr;
  engine::Button* back = nullptr;
};
ModeScreen build_mode_screen(UiBuilder& ui, engine::Entity& canvas, game::MainMenu& menu);

// A thing on sale: its caption, the cash icon with the price right after it,
// and the buy button, on a backing of its own.
struct Offer {
  engine::Entity* node = nullptr;
  engine::Entity* icon = nullptr;
  engine::Label* price = nullptr;
  engine::Button* buy = nullptr;
};

// The showroom (the first mode panel): the offers, the select button, the
// locks and the purchase messages.
struct ShowroomScreen {
  engine::Entity* panel = nullptr;
  engine::Button* modes_back = nullptr;
  engine::Button* select = nullptr;
  engine::Entity* truck_lock = nullptr;
  std::vector<engine::Entity*> hood_locks;
  Offer truck, hood;
  MessagePanel short_cash, bought, hood_bought;
};
ShowroomScreen build_showroom_screen(UiBuilder& ui, engine::Entity& canvas, game::MainMenu& menu,
                                     game::VehicleSelection& shop);

// The settings dialog with its two volume sliders.
struct SettingsScreen {
  engine::Entity* panel = nullptr;
  engine::Button* close = nullptr;
};
SettingsScreen build_settings_screen(UiBuilder& ui, engine::Entity& canvas, engine::Entity& main,
                                     const MenuSound& sound);

// The cash, over every panel: the number it shows.
engine::Label& build_cash_bar(UiBuilder& ui);

}  // namespace scenes
