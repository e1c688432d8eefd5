#pragma once
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Entity;
}

namespace game {

// Values one scene hands the next. They sit here, below the scripts that set
// and read them, so the menu and the driving scenes need not include each
// other; each script names them through its own class as well
// (`MenuScene::LevelNo`, `ControlButton::main`, `BackFromGarage::pending`).

// The garage menu's choices, read by the driving scenes.
struct MenuChoices {
  static int LevelNo;        // chosen city mission, 0 ... 29
  static int camfar;         // view-distance class of the settings row
  static int controlNumber;  // on-screen control layout, 0 or 1
  static int trafiiclevel;   // chosen traffic-mode level, 0 ... 9
  static bool resetall;      // reopen the settings panel after the menu reloads itself

  // Shows the chosen one of a driving scene's two control layouts and hides
  // the other; any other choice leaves both as they are.
  static void show_control_layout(const engine::List<engine::Ref<engine::Entity>>& control);
};

// How the last mission was left, read by the menu.
struct MissionExit {
  static bool main;  // the mission was left by its home button
};

// How the customization screens were left, read by the menu.
struct GarageExit {
  static bool pending;  // set by the garage's way back, taken at the next start
};

}  // namespace game
