#pragma once

namespace game {

// A purchase of `price` out of `have`: the money left, or -1 when `have` is
// short (exactly the price is enough). Never takes money below zero.
int money_after_purchase(int have, int price);

}  // namespace game
