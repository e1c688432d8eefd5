#include "game/core/money.h"

#include <algorithm>
#include <climits>

namespace game {

int money_after(int have, long long change) {
  long long sum = static_cast<long long>(have) + std::clamp<long long>(change, INT_MIN, INT_MAX);
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int money_after_purchase(int have, int price) {
  if (price < 0 || have < price) return -1;
  return have - price;
}

}  // namespace game
