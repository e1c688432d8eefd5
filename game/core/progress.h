#pragma once

namespace engine {
class Store;
}

namespace game {

// The city career's missions and the traffic mode's levels, in the order
// they open: the first of each from the start, every later one when the one
// before it is done ("l" + k, "l2d" + k hold 1 once level k is done).
inline constexpr int kCityMissions = 30;
inline constexpr int kTrafficLevels = 10;

// Mission k (1 ... 30) can be played. One done already stays open, so a save
// from before the order keeps every mission it reached.
bool mission_open(const engine::Store& store, int k);
// The same for traffic-mode level k (1 ... 10).
bool traffic_level_open(const engine::Store& store, int k);

}  // namespace game
