/*
 * Works out what a purchase leaves, and refuses a negative price with the same -1.
 */
#include "game/core/money.h"

namespace game {

int money_after_purchase(int have, int price) {
  if (price < 0 || have < price) return -1;
  return have - price;
}

}  // namespace game
