#pragma once
#include <string>
#include <vector>

namespace testing_support {

// What a play script needs to know of each semi-truck level, read from the
// level data the game itself builds from.
struct LevelPlan {
  int approach_arrows = 0;
  int delivery_arrows = 0;
  int reward = 0;
};
std::vector<LevelPlan> semi_levels();

// The autopilot's drive through level `index` (0-based): along its guide
// arrows to the trailer, which hitches, then along the delivery arrows to the
// parking point; then the wait for the complete panel.
std::string drive_level(int index, const LevelPlan& level);

// From a returning player's start-up screen into the showroom.
inline constexpr const char* kToTheShowroom =
    "wait-scene MainMenu 10\n"
    "tap PlayButton\n"
    "wait 3.2\n"
    "tap CareerButton\n"
    "wait 3.2\n";

// Showroom prices: trucks 1 ... 3 and the hood on show.
inline constexpr int kTruckPrices[] = {20000, 45000, 80000};
inline constexpr int kHoodPrice = 2500;

}  // namespace testing_support
