/*
 * Prints, without checking anything, whether a short downward ray hits the ground box and how far
 * away, for box sizes from 10 to 4000 and two starting heights.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/support/physics_world.h"
using namespace testing_support;
TEST(Dbg, Rays) {
  for (float size : {10.f, 100.f, 400.f, 1000.f, 4000.f}) {
    PhysicsWorld w;
    w.load([&](engine::Scene& sc) {
      auto& g = sc.create("G");
      g.local_position = {0, -0.5f, 0};
      g.add<engine::BoxCollider>(glm::vec3(size, 1, size));
    });
    for (float y : {0.82f, 5.f}) {
      auto h = w.physics.ray_cast({1.05f, y, 2.3f}, {0, -1, 0}, 2.0f + y);
      printf("size %.0f y %.2f hit %d %.3f\n", size, y, (bool)h, h ? h->distance : 0.f);
    }
  }
}
