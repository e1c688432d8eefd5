#pragma once

namespace game {

// A money count after a change, kept inside int: a count near the largest
// int stops there instead of wrapping round to a debt.
int money_after(int have, long long change);

// A purchase of `price` out of `have`: the money left, or -1 when `have` is
// short (exactly the price is enough). Never takes money below zero.
int money_after_purchase(int have, int price);

}  // namespace game
