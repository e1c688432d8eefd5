#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"

using scenes::LevelRecord;
using scenes::TrafficCity;
using scenes::TrafficLayouts;
using scenes::TriggerBox;

namespace {

// How close to a road's edge a route may run: the route is the truck's middle.
constexpr float kEdge = 0.5f;

bool inside(const TriggerBox& t, glm::vec2 p) {
  float yaw = glm::radians(t.yaw);
  glm::vec2 ahead{std::sin(yaw), std::cos(yaw)}, right{ahead.y, -ahead.x};
  glm::vec2 d = p - t.at;
  return std::fabs(glm::dot(d, right)) <= t.size.x * 0.5f &&
         std::fabs(glm::dot(d, ahead)) <= t.size.z * 0.5f;
}

// The route a metre at a time.
std::vector<glm::vec2> walk(const std::vector<glm::vec2>& route) {
  std::vector<glm::vec2> out;
  for (size_t i = 0; i + 1 < route.size(); ++i) {
    int n = std::max(1, static_cast<int>(glm::distance(route[i], route[i + 1])));
    for (int k = 0; k < n; ++k)
      out.push_back(glm::mix(route[i], route[i + 1], static_cast<float>(k) / n));
  }
  out.push_back(route.back());
  return out;
}

// Where along the walk the route first enters `t` at or after `from`; -1 if never.
int entered(const TriggerBox& t, const std::vector<glm::vec2>& steps, int from) {
  for (int k = std::max(from, 0); k < static_cast<int>(steps.size()); ++k)
    if (inside(t, steps[static_cast<size_t>(k)])) return k;
  return -1;
}

void expect_on_the_roads(const TrafficCity& city, const std::vector<glm::vec2>& route) {
  int off = 0, blocked = 0;
  for (glm::vec2 p : walk(route)) {
    if (!city.drivable(p, kEdge) && off++ == 0)
      ADD_FAILURE() << "off the road at " << p.x << ", " << p.y;
    if (city.blocked(p) && blocked++ == 0)
      ADD_FAILURE() << "through a building or wall at " << p.x << ", " << p.y;
  }
}

}  // namespace

// The traffic mode's levels and the city's traffic loops run on the roads;
// each level's way reaches its finish between its fail strips.
TEST(TrafficLevels, EveryWayAndLaneIsOnTheRoadsAndEachLevelReachesItsFinish) {
  const TrafficCity& city = TrafficCity::game();
  const TrafficLayouts& traffic = TrafficLayouts::game();
  for (const std::string& name : traffic.loops) {
    SCOPED_TRACE(name);
    std::vector<glm::vec2> loop = traffic.layout.shared.route(name);
    loop.push_back(loop.front());
    expect_on_the_roads(city, loop);
  }
  int last_cars = 0;
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    const LevelRecord& l = traffic.level(i);
    for (const auto& [name, points] : l.routes) expect_on_the_roads(city, points);
    std::vector<glm::vec2> steps = walk(l.route("drive"));
    for (const TriggerBox& t : l.triggers) {
      int k = entered(t, steps, 0);
      if (t.tag == "fail") {
        EXPECT_EQ(k, -1);
      } else if (t.tag == "complete") {
        EXPECT_GE(k, 0);
      }
    }
    EXPECT_GE(TrafficLayouts::cars(l), last_cars) << "traffic rises level by level";
    last_cars = TrafficLayouts::cars(l);
  }
}
