#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

// Money stops at the largest amount rather than wrapping round to a debt.
inline int capped_sum(int money, int reward) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{money} + reward, INT_MIN, INT_MAX));
}

}  // namespace game
