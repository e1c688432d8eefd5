/*
 * Gives the garage menu's class-wide choices their storage, starting at zero.
 */
#include "game/garage/menu_scene.h"

namespace game {

int MenuScene::LevelNo = 0;
int MenuScene::camfar = 0;
int MenuScene::controlNumber = 0;
int MenuScene::trafiiclevel = 0;

}  // namespace game
