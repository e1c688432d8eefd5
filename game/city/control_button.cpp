#include "game/city/control_button.h"

namespace game {

ControlButton* ControlButton::Instance = nullptr;
bool ControlButton::main = false;
bool ControlButton::rewardedvideotool = false;

}  // namespace game
