#include "game/customization/trucks_custom.h"

namespace game {

bool trucksCustom::grillpos = false;
bool trucksCustom::originalpos = false;
bool trucksCustom::interiorpos = false;
bool trucksCustom::hoodpos = false;

}  // namespace game
