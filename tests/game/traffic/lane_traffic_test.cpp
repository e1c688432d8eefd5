#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "game/traffic/lane_traffic.h"
#include "tests/support/physics_world.h"

using engine::Entity;
using game::LaneTraffic;
using testing_support::PhysicsWorld;

namespace {

// A square block 200 m a side driven round clockwise (x east, z north), the
// junction at its south-west corner, and the truck (a kinematic box) parked
// where each case puts it.
struct Block {
  PhysicsWorld w;
  LaneTraffic* traffic = nullptr;
  Entity* truck = nullptr;

  Block(std::vector<float> starts, std::vector<float> cruise, glm::vec2 truck_at, float truck_yaw) {
    w.load([&](engine::Scene& sc) {
      Entity& root = sc.create("Traffic");
      traffic = &root.add<LaneTraffic>();
      traffic->add_lane({{0, 0}, {0, 200}, {200, 200}, {200, 0}}, {{0, 0}, {100, 100}});
      for (size_t i = 0; i < starts.size(); ++i) {
        Entity& car = sc.create("Car " + std::to_string(i + 1), &root);
        car.set_tag("Car");
        car.add<engine::Body>(1500.0f).set_kinematic(true);
        car.add<engine::BoxCollider>(glm::vec3(1.9f, 1.5f, 4.4f));
        LaneTraffic::Car c;
        c.entity = engine::ref_to(car);
        c.at = starts[i];
        c.cruise = c.speed = cruise[i];
        traffic->cars.push_back(c);
      }
      truck = &sc.create("Truck");
      truck->set_tag("Player");
      truck->set_position({truck_at.x, 0.0f, truck_at.y});
      truck->set_euler({0.0f, truck_yaw, 0.0f});
      truck->add<engine::Body>(8000.0f).set_kinematic(true);
      truck->add<engine::BoxCollider>(glm::vec3(2.5f, 3.0f, 6.8f));
      traffic->player = engine::ref_to(*truck);
      traffic->place();
    });
  }
  glm::vec2 at(size_t i) const {
    glm::vec3 p = traffic->cars[i].entity->position();
    return {p.x, p.z};
  }
  float speed(size_t i) const { return traffic->cars[i].speed; }
  // The car's box and the truck's overlap (their edges' points tried in each other).
  bool touching(size_t i) const {
    auto box = [](const Entity& e) {
      glm::vec3 f = e.rotation() * glm::vec3(0, 0, 1);
      glm::vec2 fwd = glm::normalize(glm::vec2(f.x, f.z));
      return std::make_pair(glm::vec2(e.position().x, e.position().z), fwd);
    };
    auto [ca, cf] = box(*traffic->cars[i].entity);
    auto [ta, tf] = box(*truck);
    auto inside = [](glm::vec2 p, glm::vec2 at, glm::vec2 fwd, glm::vec2 half) {
      glm::vec2 d = p - at;
      return std::fabs(glm::dot(d, fwd)) < half.y &&
             std::fabs(glm::dot(d, {fwd.y, -fwd.x})) < half.x;
    };
    auto points = [](glm::vec2 at, glm::vec2 fwd, glm::vec2 half) {
      std::vector<glm::vec2> out;
      for (float a = -1.0f; a <= 1.0f; a += 0.25f)
        for (float s : {-1.0f, 1.0f}) {
          out.push_back(at + fwd * (a * half.y) + glm::vec2(fwd.y, -fwd.x) * (s * half.x));
          out.push_back(at + fwd * (s * half.y) + glm::vec2(fwd.y, -fwd.x) * (a * half.x));
        }
      return out;
    };
    for (glm::vec2 p : points(ca, cf, {0.95f, 2.2f}))
      if (inside(p, ta, tf, {1.25f, 3.4f})) return true;
    for (glm::vec2 p : points(ta, tf, {1.25f, 3.4f}))
      if (inside(p, ca, cf, {0.95f, 2.2f})) return true;
    return false;
  }
};

float off_lane(const LaneTraffic& t, size_t lane, glm::vec2 p) {
  return glm::distance(t.point(lane, t.locate(lane, p)), p);
}

}  // namespace

// Round the block, the cars stay on their lane at every step, a faster car
// closes up behind a slower one and follows it without running into it.
TEST(LaneTraffic, CarsKeepTheirLaneAndFollowTheCarAheadWithoutTouching) {
  Block b({100.0f, 60.0f}, {5.0f, 12.0f}, {500.0f, 500.0f}, 0.0f);
  float closest = 1e9f;
  for (int f = 0; f < 60 * 60; ++f) {
    b.w.frames(1);
    for (size_t i = 0; i < 2; ++i) ASSERT_LT(off_lane(*b.traffic, 0, b.at(i)), 0.01f) << f;
    float apart = b.traffic->cars[0].at - b.traffic->cars[1].at;
    if (apart < 0) apart += b.traffic->lanes[0].length;
    closest = std::min(closest, apart);
  }
  // Car 2 caught up (it was 40 m back) and keeps a gap past the two half lengths.
  EXPECT_LT(closest, 12.0f);
  EXPECT_GT(closest, 4.4f + LaneTraffic::kKeepBack * 0.5f);
  EXPECT_NEAR(b.speed(1), b.speed(0), 0.5f) << "it follows at the pace of the car in front";
}

// The truck stands in the way in each of these places; the car, driving on
// at 10 m/s, stops short of it, never touching it, and waits while it stays.
TEST(LaneTraffic, ACarNeverDrivesIntoTheTruck) {
  struct Case {
    const char* where;
    glm::vec2 truck;
    float yaw;
  };
  for (const Case& c : {
           Case{"parked in its lane ahead", {0.0f, 80.0f}, 0.0f},
           Case{"across its lane, round the corner", {60.0f, 200.0f}, 0.0f},
           Case{"half in its lane, facing it", {1.8f, 90.0f}, 180.0f},
       }) {
    SCOPED_TRACE(c.where);
    Block b({20.0f}, {10.0f}, c.truck, c.yaw);
    for (int f = 0; f < 60 * 30; ++f) {
      b.w.frames(1);
      ASSERT_FALSE(b.touching(0)) << "at frame " << f;
    }
    EXPECT_LT(b.speed(0), 0.01f);
  }
}

// The truck alongside, within touching distance: the car stops at once; once
// the truck has stayed there a while (wedged against it), the car drives on
// along its lane, away from the truck, so neither is stuck.
TEST(LaneTraffic, ACarStopsForTheTruckAlongsideThenDrivesAwayAlongItsLane) {
  Block b({50.0f}, {8.0f}, {2.7f, 52.0f}, 0.0f);
  b.w.frames(2);
  EXPECT_LT(b.speed(0), 0.01f);
  glm::vec2 held = b.at(0);
  b.w.frames(60 * 2);
  EXPECT_LT(glm::distance(b.at(0), held), 0.2f) << "held while the truck is beside it";
  b.w.frames(60 * 4);
  EXPECT_GT(b.at(0).y, held.y + 5.0f) << "driven on, straight along its lane";
  EXPECT_FALSE(b.touching(0));
  EXPECT_LT(off_lane(*b.traffic, 0, b.at(0)), 0.01f);
}

// At a junction the car waits at the line while the truck is at it or coming
// to it across its way, and goes when the truck is behind it in its lane.
TEST(LaneTraffic, ACarGivesWayToTheTruckAtAJunctionUnlessTheTruckFollowsIt) {
  struct Case {
    const char* truck;
    glm::vec2 at;
    float yaw;
    bool waits;
  };
  // The car 30 m before the junction at the block's south-west corner (the
  // lane is 800 m round; its last side runs west along z = 0).
  for (const Case& c : {
           Case{"at the junction, on the cross road", {0.0f, -5.0f}, 0.0f, true},
           Case{"coming to it on the cross road", {0.0f, -35.0f}, 0.0f, true},
           Case{"behind the car, in its lane", {38.0f, 0.0f}, 270.0f, false},
       }) {
    SCOPED_TRACE(c.truck);
    // A second car 18 m behind the first.
    Block b({770.0f, 752.0f}, {8.0f, 8.0f}, c.at, c.yaw);
    b.w.frames(60 * 15);
    float at = b.traffic->cars[0].at;
    if (c.waits) {
      EXPECT_GT(at, 700.0f);
      EXPECT_LT(at + 2.2f, 800.0f - LaneTraffic::kStopBefore + 0.5f) << "stopped at the line";
      EXPECT_LT(b.speed(0), 0.01f);
      // The car behind queues, however long the wait: a queue is no knot to edge through.
      EXPECT_LT(b.speed(1), 0.01f);
      EXPECT_GT(at - b.traffic->cars[1].at, 4.4f + LaneTraffic::kKeepBack * 0.5f);
    } else {
      EXPECT_LT(at, 400.0f) << "through the junction and on";
      EXPECT_GT(b.speed(0), 7.0f);
    }
    EXPECT_FALSE(b.touching(0));
  }
}
