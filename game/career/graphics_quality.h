#pragma once
#include <optional>

namespace game {

// The graphics quality the semi-truck screens choose from the device's memory
// (MB): level 5 above 6000, level 0 above 2050 up to 4999 and below 2050.
// 2050 itself and 5000 ... 6000 leave the engine's level as it is (nothing).
// The level manager uses the same thresholds when a level opens.
std::optional<int> quality_for_memory(long long megabytes);

}  // namespace game
