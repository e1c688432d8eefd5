#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/road_world.h"

using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

struct Stop {
  float metres = 0;
  float seconds = 0;
};

// From full speed, throttle off, the body's drag raised to `drag`: how far and
// how long until the truck is down to walking pace (0.5 m/s).
Stop stop_from_full_speed(float drag, bool with_trailer) {
  RoadWorld w(with_trailer);
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  src.c.throttle = 1.0f;
  w.seconds(45);
  EXPECT_GT(w.truck->speed_kmh(), 85.0f);
  src.c = {};
  w.truck_body().set_drag(drag);
  glm::vec3 from = w.truck_entity().position();
  int steps = 0;
  while (w.truck->speed() > 0.5f && steps < 3000) {
    w.steps(1);
    ++steps;
  }
  return {glm::length(w.truck_entity().position() - from), steps * 0.02f};
}

}  // namespace

// The drag levels the game uses to hold the truck: measured stopping
// distances from 90 km/h, and the bounds they must stay within.
TEST(DragLevel, StopsATruckFromFullSpeedWithinItsDistance) {
  struct Case {
    float drag;
    float solo_max_m;     // the truck alone
    float trailer_max_m;  // pulling a trailer, whose own mass is not dragged
  };
  const Case cases[] = {{2.0f, 14.0f, 22.0f},
                        {2.5f, 11.5f, 18.0f},
                        {5.0f, 6.0f, 9.5f},
                        {8.0f, 4.0f, 6.5f},
                        {10.0f, 3.3f, 5.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    Stop solo = stop_from_full_speed(c.drag, false);
    Stop pulled = stop_from_full_speed(c.drag, true);
    std::printf("drag %4.1f: truck %5.1f m in %4.2f s; with trailer %5.1f m in %4.2f s\n", c.drag,
                solo.metres, solo.seconds, pulled.metres, pulled.seconds);
    EXPECT_LE(solo.metres, c.solo_max_m);
    EXPECT_LE(pulled.metres, c.trailer_max_m);
    EXPECT_LT(solo.seconds, 5.0f);
  }
}

TEST(DragLevel, NormalDrivingDragLetsTheTruckCoast) {
  RoadWorld w;
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  src.c.throttle = 1.0f;
  w.seconds(45);
  src.c = {};
  w.truck_body().set_drag(0.05f);
  w.seconds(10);
  EXPECT_GT(w.truck->speed_kmh(), 40.0f) << "ten seconds off the throttle and still rolling";
}
