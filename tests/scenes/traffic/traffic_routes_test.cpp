#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scenes/build/traffic_level_list.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"

using scenes::LevelRecord;
using scenes::TrafficCity;
using scenes::TrafficLayouts;
using scenes::TrafficLevelList;
using scenes::TriggerBox;

namespace {

// How close to a road's edge a route may run: the route is the truck's middle.
constexpr float kEdge = 0.5f;
constexpr float kTruckHalfWidth = 1.3f;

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
    for (auto [name, points] : l.routes) {
      SCOPED_TRACE(name);
      if (name != "drive") points.push_back(points.front());  // the lanes are loops
      expect_on_the_roads(city, points);
    }
    // The truck's middle and both its sides along the way: clear of every
    // fail strip, through the finish.
    std::vector<glm::vec2> steps = walk(l.route("drive"));
    std::vector<glm::vec2> body;
    for (size_t k = 0; k < steps.size(); ++k) {
      glm::vec2 d = steps[std::min(k + 1, steps.size() - 1)] - steps[k > 0 ? k - 1 : 0];
      glm::vec2 side = glm::normalize(glm::vec2(d.y, -d.x)) * kTruckHalfWidth;
      for (float s : {-1.0f, 0.0f, 1.0f}) body.push_back(steps[k] + side * s);
    }
    for (const TriggerBox& t : l.triggers) {
      if (t.tag == "fail") {
        EXPECT_EQ(entered(t, body, 0), -1) << "a fail strip at " << t.at.x << ", " << t.at.y;
      } else if (t.tag == "complete") {
        EXPECT_GE(entered(t, steps, 0), 0);
      }
    }
    EXPECT_GE(TrafficLayouts::cars(l), last_cars) << "traffic rises level by level";
    last_cars = TrafficLayouts::cars(l);
  }
}

// Away from the junctions, no traffic lane runs down the truck's lane the
// other way: what comes towards the truck keeps to its own side.
TEST(TrafficLevels, NoLaneRunsHeadOnDownTheTrucksWay) {
  const TrafficCity& city = TrafficCity::game();
  std::vector<glm::vec2> junctions = city.junctions();
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    const LevelRecord& l = TrafficLayouts::game().level(i);
    const std::vector<glm::vec2>& way = l.route("drive");
    for (const std::string& lane : TrafficLayouts::lanes(l)) {
      std::vector<glm::vec2> loop = l.route(lane);
      loop.push_back(loop.front());
      int hits = 0;
      for (size_t a = 0; a + 1 < way.size(); ++a)
        for (size_t b = 0; b + 1 < loop.size(); ++b) {
          glm::vec2 d = glm::normalize(way[a + 1] - way[a]);
          glm::vec2 e = glm::normalize(loop[b + 1] - loop[b]);
          if (glm::dot(d, e) > -0.9f) continue;
          for (glm::vec2 p : walk({loop[b], loop[b + 1]})) {
            glm::vec2 q = way[a] + d * glm::clamp(glm::dot(p - way[a], d), 0.0f,
                                                  glm::distance(way[a], way[a + 1]));
            bool junction = std::any_of(junctions.begin(), junctions.end(),
                                        [&](glm::vec2 j) { return glm::distance(j, p) < 14.0f; });
            if (!junction && glm::distance(p, q) < 2.5f && hits++ == 0)
              ADD_FAILURE() << lane << " runs head-on down the way at " << p.x << ", " << p.y;
          }
        }
    }
  }
}

// The garage menu's list reads each level's name, cars and turns from the
// level data; the ten are named apart, each turns at least once, and their
// cars and speed rise level by level.
TEST(TrafficLevels, TheListCountsEachLevelsCarsAndTheyRiseLevelByLevel) {
  const TrafficLevelList& list = TrafficLevelList::game();
  ASSERT_EQ(list.levels.size(), static_cast<size_t>(TrafficLayouts::kLevels));
  std::set<std::string> names;
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    const LevelRecord& l = TrafficLayouts::game().level(i);
    const TrafficLevelList::Entry& e = list.levels[static_cast<size_t>(i)];
    EXPECT_EQ(e.cars, TrafficLayouts::cars(l));
    EXPECT_EQ(e.name, l.name);
    EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
    // Each turn has its arrow on the road before it.
    int arrows = 0;
    for (const TriggerBox& t : l.triggers) arrows += t.tag == "turnleft" || t.tag == "turnright";
    EXPECT_GE(e.turns, 1);
    EXPECT_EQ(e.turns, arrows);
    if (i > 0) {
      const LevelRecord& before = TrafficLayouts::game().level(i - 1);
      EXPECT_GT(e.cars, TrafficLayouts::cars(before));
      EXPECT_GT(TrafficLayouts::speed(l), TrafficLayouts::speed(before));
    }
  }
  EXPECT_EQ(list.info(0), std::to_string(list.levels[0].cars) + " CARS, 1 TURN");
}

// Each level drives its own part of the city: no two share most of their way.
TEST(TrafficLevels, NoTwoLevelsShareMostOfTheirWay) {
  std::vector<std::vector<glm::vec2>> ways;
  for (int i = 0; i < TrafficLayouts::kLevels; ++i)
    ways.push_back(walk(TrafficLayouts::game().level(i).route("drive")));
  for (size_t a = 0; a < ways.size(); ++a)
    for (size_t b = 0; b < ways.size(); ++b) {
      if (a == b) continue;
      size_t shared = 0;
      for (glm::vec2 p : ways[a])
        shared += std::any_of(ways[b].begin(), ways[b].end(),
                              [&](glm::vec2 q) { return glm::distance(p, q) < 5.0f; });
      EXPECT_LT(static_cast<double>(shared) / static_cast<double>(ways[a].size()), 0.5)
          << "level " << a + 1 << " drives along level " << b + 1;
    }
}

// Turns are counted on the way's straight stretches: a curve's short steps
// and a lane change are none.
TEST(TrafficLevels, TurnsAreCountedOnTheStraightStretches) {
  struct Case {
    const char* way;
    std::vector<glm::vec2> points;
    int turns;
  };
  for (const Case& c : {
           Case{"straight", {{0, 0}, {0, 500}}, 0},
           Case{"a lane change", {{0, 0}, {0, 200}, {3.5f, 230}, {3.5f, 500}}, 0},
           Case{"a right turn on a curve",
                {{0, 0}, {0, 190}, {2, 196}, {5, 199}, {10, 200}, {300, 200}},
                1},
           Case{"right, then left", {{0, 0}, {0, 200}, {200, 200}, {200, 400}}, 2},
       }) {
    SCOPED_TRACE(c.way);
    EXPECT_EQ(TrafficLevelList::turns(c.points), c.turns);
  }
}
