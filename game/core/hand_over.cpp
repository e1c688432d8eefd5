/*
 * Holds the single definitions of the values scenes hand each other, and switches between a
 * driving scene's two control layouts.
 */
#include "game/core/hand_over.h"

#include "engine/runtime/entity.h"

namespace game {

int MenuChoices::LevelNo = 0;
int MenuChoices::camfar = 0;
int MenuChoices::controlNumber = 0;
int MenuChoices::trafiiclevel = 0;
bool MenuChoices::resetall = false;
bool MissionExit::main = false;
bool GarageExit::pending = false;

void MenuChoices::show_control_layout(const engine::List<engine::Ref<engine::Entity>>& control) {
  if (controlNumber != 0 && controlNumber != 1) return;
  // Both entries are written each time, so the list needs at least two.
  control[0]->set_shown(controlNumber == 0);
  control[1]->set_shown(controlNumber == 1);
}

}  // namespace game
