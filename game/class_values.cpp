/*
 * Puts the scripts' static members back to their starting values by plain assignment, so one
 * test's choices do not leak into the next. It writes no saved data and destroys no object;
 * instance pointers are just cleared. A static member added to a script needs its own line here,
 * or its value survives the reset.
 */
#include "game/class_values.h"

#include "game/career/game_manager.h"
#include "game/career/level_selection.h"
#include "game/career/main_menu.h"
#include "game/career/vehicle_selection.h"
#include "game/city/control_button.h"
#include "game/city/fuelbar.h"
#include "game/city/player_script.h"
#include "game/city/police_men.h"
#include "game/core/hand_over.h"
#include "game/customization/customizationscript.h"
#include "game/customization/store.h"
#include "game/customization/store1.h"
#include "game/customization/trucks_custom.h"
#include "game/menu/menu_scene.h"

namespace game {

void reset_class_values() {
  // Each script's class-wide values are listed here as the scripts arrive.
  MainMenu::ModeNo = 0;
  VehicleSelection::_index = 0;
  VehicleSelection::hoodindex = 0;
  Level_Selection::SemiTruck = 0;
  GameManager::Instance = nullptr;
  // These five are the MenuChoices values reached through the menu's class, so the driving scenes
  // see the reset too.
  MenuScene::LevelNo = 0;
  MenuScene::camfar = 0;
  MenuScene::controlNumber = 0;
  MenuScene::trafiiclevel = 0;
  MenuScene::resetall = false;
  // One, not zero: trucks are picked by carNumber - 1, so 1 selects entry 0 and 0 would give index
  // -1.
  store::carNumber = 1;
  store::rewardedvideo = false;
  store::truckpurchased = false;
  Store1::carNumber = 0;
  Store1::carNumberIndex = 0;
  Store1::rewardedvideo = false;
  trucksCustom::grillpos = false;
  trucksCustom::originalpos = false;
  trucksCustom::interiorpos = false;
  trucksCustom::hoodpos = false;
  customizationscript::carNumber = 0;
  customizationscript::carNumberIndex = 0;
  // The list holds addresses so that the loop writes the members themselves and not copies of
  // them.
  for (int* n : {&customizationscript::indexno, &customizationscript::indexno1,
                 &customizationscript::indexno2, &customizationscript::indexno3,
                 &customizationscript::indexno4, &customizationscript::indexno5,
                 &customizationscript::indexno6, &customizationscript::indexno7,
                 &customizationscript::indexno8, &customizationscript::indexno9})
    *n = 0;
  ControlButton::Instance = nullptr;
  ControlButton::main = false;
  GarageExit::pending = false;
  ControlButton::enginestart = false;
  ControlButton::fuelfull = false;
  ControlButton::rewardedvideoGame = false;
  ControlButton::rewardedvideotool = false;
  ControlButton::levelpaid = false;
  fuelbar::health = 0.0f;
  fuelbar::Gethealth = 0.0f;
  PlayerScript::Instance = nullptr;
  PlayerScript::Move = false;
  PlayerScript::policemove = false;
  PlayerScript::policeTalk = false;
  PlayerScript::policemove1 = false;
  // PoliceMen::on_start claims this pointer only while it is null, so a leftover value would keep
  // the next one from registering.
  PoliceMen::_instance = nullptr;
}

}  // namespace game
