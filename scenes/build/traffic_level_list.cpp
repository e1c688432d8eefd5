#include "scenes/build/traffic_level_list.h"

#include <cctype>
#include <cmath>

namespace scenes {

const TrafficLevelList& TrafficLevelList::game() {
  static const TrafficLevelList list = from(Layout::read(kFile));
  return list;
}

TrafficLevelList TrafficLevelList::from(const Layout& layout) {
  TrafficLevelList out;
  for (const LevelRecord& l : layout.levels)
    out.levels.push_back({l.name, cars(l), turns(l.route("drive"))});
  return out;
}

int TrafficLevelList::cars(const LevelRecord& level) {
  return static_cast<int>(level.value("cars", 1, kMaxCars));
}

int TrafficLevelList::turns(const std::vector<glm::vec2>& way) {
  // Headings are taken from the way's straight stretches alone: a curve's
  // short steps and a lane change (a few degrees out and back) are no turn.
  int n = 0;
  glm::vec2 last{0.0f};
  for (size_t i = 0; i + 1 < way.size(); ++i) {
    glm::vec2 d = way[i + 1] - way[i];
    if (glm::length(d) < kStretch) continue;
    d = glm::normalize(d);
    if (glm::length(last) > 0.0f && glm::dot(last, d) < std::cos(glm::radians(kTurnDegrees))) ++n;
    last = d;
  }
  return n;
}

std::string TrafficLevelList::title(const std::string& name) {
  std::string out = name;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string TrafficLevelList::info(size_t level) const {
  const Entry& e = levels.at(level);
  return std::to_string(e.cars) + (e.cars == 1 ? " CAR, " : " CARS, ") + std::to_string(e.turns) +
         (e.turns == 1 ? " TURN" : " TURNS");
}

}  // namespace scenes
