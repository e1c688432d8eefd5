#include "game/customization/store.h"

namespace game {

int store::carNumber = 1;
bool store::rewardedvideo = false;
bool store::truckpurchased = false;

}  // namespace game
