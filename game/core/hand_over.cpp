#include "game/core/hand_over.h"

namespace game {

int MenuChoices::LevelNo = 0;
int MenuChoices::camfar = 0;
int MenuChoices::controlNumber = 0;
int MenuChoices::trafiiclevel = 0;
bool MenuChoices::resetall = false;
bool MissionExit::main = false;
bool GarageExit::pending = false;

}  // namespace game
