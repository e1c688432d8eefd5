#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/build/layout.h"

namespace scenes {

// The traffic mode's levels as the garage menu lists them and the traffic
// scene names them: each level's name, how many cars it holds and how many
// turns its way takes, read from scenes/data/traffic_levels.json.
struct TrafficLevelList {
  static constexpr const char* kFile = "traffic_levels.json";
  static constexpr int kMaxCars = 100;
  static constexpr float kTurnDegrees = 45.0f;  // a change of heading this big is a turn
  static constexpr float kStretch = 15.0f;      // metres: a step this long is a straight stretch

  struct Entry {
    std::string name;
    int cars = 0;
    int turns = 0;
  };
  std::vector<Entry> levels;

  static const TrafficLevelList& game();
  static TrafficLevelList from(const Layout& layout);
  // The level's "cars" value, range-checked.
  static int cars(const LevelRecord& level);
  // The turns along a way (a lane change is no turn).
  static int turns(const std::vector<glm::vec2>& way);
  // A name as a heading shows it: in capitals.
  static std::string title(const std::string& name);
  // "12 CARS, 3 TURNS"
  std::string info(size_t level) const;
};

}  // namespace scenes
