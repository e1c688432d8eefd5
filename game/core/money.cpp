/*
 * Works out the balance before writing anything; a negative price is refused too, since
 * subtracting it would add money.
 */
#include "game/core/money.h"

#include "engine/store/store.h"

namespace game {

int money_after_purchase(int have, int price) {
  if (price < 0 || have < price) return -1;
  return have - price;
}

bool pay(engine::Store& store, int price, std::string_view key) {
  int left = money_after_purchase(store.get_int(key), price);
  if (left < 0) return false;
  store.set_int(key, left);
  return true;
}

}  // namespace game
