/*
 * Lets the truck drive itself through stepped physics, to one target entity and along a list of
 * waypoints, and checks where and how it ends up. A goal is set first and the autopilot engaged
 * after; the test then steps until it reports arrival or a step limit runs out.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/support/road_world.h"

using engine::Entity;
using testing_support::RoadWorld;

TEST(Autopilot, DrivesTheTruckToATargetEntityAndStopsThere) {
  struct Case {
    const char* name;
    glm::vec3 goal;
    bool trailer;
  };
  for (const Case& c :
       {Case{"ahead and right", {60, 0, 120}, false}, Case{"off to the left", {-80, 0, 40}, false},
        Case{"behind, with a trailer", {40, 0, -60}, true}}) {
    SCOPED_TRACE(c.name);
    Entity* target = nullptr;
    RoadWorld w(c.trailer, 0.0f, [&](engine::Scene& sc) {
      target = &sc.create("Depot");
      target->set_local_position(c.goal);
    });
    w.truck->autopilot().drive_to(*target);
    w.truck->engage_autopilot(true);
    int frames = 0;
    // At most 6000 steps, so a truck that circles or gets stuck fails the check below instead of
    // looping for ever.
    while (!w.truck->autopilot().arrived() && frames < 50 * 120) {
      w.steps(1);
      ++frames;
    }
    ASSERT_TRUE(w.truck->autopilot().arrived()) << "still " << w.truck->autopilot().distance();
    // Arrival is reported before the truck need be at rest, so it gets three seconds to brake
    // before its speed is checked.
    w.seconds(3);
    glm::vec3 d = w.truck_entity().position() - c.goal;
    // Measured on the ground plane only; the height of the truck's origin does not count.
    EXPECT_LT(glm::length(glm::vec2(d.x, d.z)), 6.0f);
    EXPECT_LT(std::abs(w.truck->speed()), 0.3f) << "stopped";
    if (c.trailer) {
      EXPECT_TRUE(w.trailer->hitched()) << "brought the trailer along";
    }
  }
}

TEST(Autopilot, FollowsWaypointsInOrderAndLetsTheDriverBackWhenReleased) {
  RoadWorld w;
  std::vector<glm::vec3> route{{0, 0, 60}, {40, 0, 100}, {100, 0, 100}};
  w.truck->autopilot().follow(route);
  w.truck->engage_autopilot(true);
  size_t last = 0;
  bool in_order = true;
  int frames = 0;
  while (!w.truck->autopilot().arrived() && frames < 50 * 120) {
    w.steps(1);
    ++frames;
    size_t now = w.truck->autopilot().waypoint();
    // Staying on the same waypoint is normal for many steps; only a step back breaks the order.
    if (now < last) in_order = false;
    last = now;
  }
  EXPECT_TRUE(in_order);
  ASSERT_TRUE(w.truck->autopilot().arrived());
  EXPECT_LT(glm::length(w.truck_entity().position() - route.back()), 6.0f);

  // Released, the truck listens to the keyboard again.
  w.truck->engage_autopilot(false);
  w.rt.service<engine::Input>().press_key(engine::Key::Up);
  w.seconds(3);
  EXPECT_GT(w.truck->speed_kmh(), 10.0f);
}
