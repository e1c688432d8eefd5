#include "game/class_values.h"

#include "game/career/game_manager.h"
#include "game/career/level_selection.h"
#include "game/career/main_menu.h"
#include "game/career/vehicle_selection.h"

namespace game {

void reset_class_values() {
  // Each script's class-wide values are listed here as the scripts arrive.
  MainMenu::ModeNo = 0;
  VehicleSelection::_index = 0;
  VehicleSelection::hoodindex = 0;
  Level_Selection::SemiTruck = 0;
  GameManager::Instance = nullptr;
}

}  // namespace game
