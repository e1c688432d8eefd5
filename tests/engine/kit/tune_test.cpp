/*
 * Prints driving figures for tuning the truck, first alone and then with its trailer: how it
 * settles, pulls away, coasts through a turn and brakes. It expects nothing, so the numbers are
 * there to be read. Each phase starts from the speed and place the last one left.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/support/road_world.h"
using namespace testing_support;
TEST(Tune, Print) {
  for (bool tr : {false, true}) {
    RoadWorld w(tr);
    FixedControls src;
    w.truck->set_source(&src);
    w.settle();
    auto& e = w.truck_entity();
    printf("settled y=%.3f pitch=%.2f susp0=%.3f ground=%d\n", e.position().y, e.euler().x,
           w.truck->wheel_set().suspension(0), w.truck->wheel_set().on_ground());
    if (tr)
      printf("hitched=%d trailer y=%.3f pitch %.2f\n", w.trailer->hitched(),
             w.trailer->entity().position().y, w.trailer->entity().euler().x);
    src.c.throttle = 1;
    for (int s = 0; s < 60; ++s) {
      w.seconds(1);
      // Prints every fifth second, from t=5 to t=60.
      if (s % 5 == 4)
        printf("t=%d v=%.1f kmh gear=%d revs=%.2f z=%.0f y=%.2f pitch=%.2f\n", s + 1,
               w.truck->speed_kmh(), w.truck->gear(), w.truck->revs(), e.position().z,
               e.position().y, e.euler().x);
    }
    src.c.throttle = 0;
    src.c.steer = 1;
    glm::vec3 p0 = e.position();
    for (int s = 0; s < 10; ++s) {
      w.seconds(0.5);
      printf("coast-steer t=%.1f v=%.1f yaw=%.1f roll=%.1f x=%.1f\n", (s + 1) * 0.5,
             w.truck->speed_kmh(), e.euler().y, e.euler().z, e.position().x);
    }
    src.c.steer = 0;
    src.c.brake = 1;
    p0 = e.position();
    int n = 0;
    // Stops just short of standstill, as a brake held on a standing truck backs it up. The step
    // limit ends the loop after 20 s at 0.02 s a step.
    while (w.truck->speed() > 0.3f && n < 1000) {
      w.steps(1);
      ++n;
    }
    printf("braked in %.2fs over %.1fm\n", n * 0.02, glm::length(e.position() - p0));
  }
}
