#pragma once
#include <string>

namespace game {

// What the city career's road stops cost, in coins; the panels' texts are
// built from these.
inline constexpr int kTankPrice = 500;  // a full tank at a fuel stop
inline constexpr int kTollPrice = 500;  // the barrier of a toll plaza

// The refusal a panel shows when `have` coins are short of `price`.
inline std::string coins_short(int price, int have) {
  return "NOT ENOUGH COINS: " + std::to_string(price) + " NEEDED, YOU HAVE " + std::to_string(have);
}

}  // namespace game
