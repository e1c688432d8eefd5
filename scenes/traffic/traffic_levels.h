#pragma once
#include <string>
#include <vector>

#include "scenes/build/layout.h"
#include "scenes/build/traffic_level_list.h"

namespace scenes {

// scenes/data/traffic_levels.json, on the map of traffic_city.json: the traffic
// mode's ten levels and, shared, the city's traffic loops that the missions'
// AI traffic drives. A level has a name, the spots "truckpos" and "finish",
// the routes "drive" (the player's way: its turns and lane changes) and
// "traffic_..." (its traffic's lanes, each a closed loop driven round), the
// values "cars" (how many vehicles) and "speed" (their m/s), its "complete"
// and "fail" volumes and "vehicle_barrier" props. scripts/traffic_levels.py
// writes the levels.
struct TrafficLayouts {
  static constexpr const char* kFile = TrafficLevelList::kFile;
  static constexpr int kLevels = 10;
  static constexpr int kMaxCars = TrafficLevelList::kMaxCars;

  Layout layout;
  std::vector<std::string> loops;  // names of the shared routes, by name

  const LevelRecord& level(int i) const { return layout.levels.at(static_cast<size_t>(i)); }
  const std::vector<glm::vec2>& loop(size_t i) const { return layout.shared.route(loops.at(i)); }
  // The level's traffic lanes: its routes named "traffic_...".
  static std::vector<std::string> lanes(const LevelRecord& level);
  static int cars(const LevelRecord& level) { return TrafficLevelList::cars(level); }
  static float speed(const LevelRecord& level) {
    return static_cast<float>(level.value("speed", 3, 30));
  }

  static const TrafficLayouts& game();
  static TrafficLayouts parse(Layout layout);
};

}  // namespace scenes
