#pragma once
#include <string_view>

#include "game/core/keys.h"

namespace engine {
class Store;
}

namespace game {

// A purchase of `price` out of `have`: the money left, or -1 when `have` is
// short (exactly the price is enough). Never takes money below zero.
int money_after_purchase(int have, int price);

// Every purchase goes through here: takes `price` from the saved money under
// `key` (the city career's coins unless told) and returns true, or returns
// false and changes nothing when the money is short.
bool pay(engine::Store& store, int price, std::string_view key = keys::kCoins);

// Purchases from this price up ask the player to confirm first.
inline constexpr int kConfirmFrom = 10000;

}  // namespace game
