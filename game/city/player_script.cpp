#include "game/city/player_script.h"

namespace game {

PlayerScript* PlayerScript::Instance = nullptr;
bool PlayerScript::Move = false;
bool PlayerScript::policemove = false;
bool PlayerScript::policeTalk = false;
bool PlayerScript::policemove1 = false;

}  // namespace game
