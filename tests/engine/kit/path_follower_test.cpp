/*
 * Checks that a path follower moves its entity along a list of points at a set speed, with a
 * kinematic body or with no physics at all. Positions are worked out as speed times time along the
 * path, so the waits in a test add up and the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kit/path_follower.h"
#include "tests/support/physics_world.h"

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using engine::PathFollower;
using testing_support::PhysicsWorld;

namespace {

// A square loop, 40 m a side, driven at 10 m/s by a kinematic car.
struct Loop {
  Entity* car = nullptr;
  PathFollower* path = nullptr;
  explicit Loop(PhysicsWorld& w) {
    w.load([&](engine::Scene& sc) {
      car = &sc.create("Car");
      car->add<Body>(1200.0f).set_kinematic(true);
      car->add<BoxCollider>(glm::vec3(2, 1.5f, 4));
      path = &car->add<PathFollower>();
      // The car starts at the origin, which is also the last point, so a lap is four sides of 40
      // m: 160 m, or 16 s at 10 m/s.
      path->points = {{0, 0, 40}, {40, 0, 40}, {40, 0, 0}, {0, 0, 0}};
      path->speed = 10.0f;
    });
  }
};

}  // namespace

TEST(PathFollower, DrivesTheLoopAtItsSpeedFacingTheWayItGoes) {
  PhysicsWorld w;
  Loop l(w);
  w.seconds(2);
  EXPECT_NEAR(l.car->position().z, 20.0f, 0.05f);
  EXPECT_NEAR(l.car->get<Body>()->velocity().z, 10.0f, 0.1f) << "the body moves at the speed";
  w.seconds(3);  // round the first corner: 10 m along the second side
  EXPECT_NEAR(glm::length(l.car->position() - glm::vec3(10, 0, 40)), 0.0f, 0.05f);
  // Seven seconds in, the car is 70 m along, at x = 30 on the second side and clear of the corner,
  // so it faces +X.
  w.seconds(2);
  EXPECT_NEAR(glm::degrees(std::atan2(l.car->forward().x, l.car->forward().z)), 90.0f, 2.0f);
  w.seconds(9);  // 160 m: all the way round
  EXPECT_NEAR(glm::length(l.car->position()), 0.0f, 0.05f);
  EXPECT_NEAR(l.path->travelled(), 160.0f, 0.1f);
}

TEST(PathFollower, HoldsItsPlaceWhilePausedAndGoesOnFromThere) {
  PhysicsWorld w;
  Loop l(w);
  w.seconds(3);
  glm::vec3 held = l.car->position();
  l.path->pause();
  w.seconds(6.5);
  EXPECT_EQ(l.car->position(), held);
  EXPECT_NEAR(glm::length(l.car->get<Body>()->velocity()), 0.0f, 1e-4f);
  l.path->resume();
  w.seconds(1);
  EXPECT_NEAR(glm::length(l.car->position() - (held + glm::vec3(0, 0, 10))), 0.0f, 0.05f);

  // An open path stops at its end.
  l.path->loop = false;
  w.seconds(30);
  EXPECT_TRUE(l.path->finished());
  EXPECT_NEAR(glm::length(l.car->position()), 0.0f, 1e-3f);
}

TEST(PathFollower, WithoutPhysicsItMovesEveryFrame) {
  engine::Runtime rt;  // bare: no physics service
  PathFollower* path = nullptr;
  Entity* car = nullptr;
  rt.add_scene({"Bare", [&](engine::Scene& sc) {
                  car = &sc.create("Car");
                  path = &car->add<PathFollower>();
                  path->points = {{0, 0, 100}};
                  path->speed = 6.0f;
                }});
  rt.load_scene(0);
  for (int i = 0; i < 60; ++i) rt.step(1.0 / 60.0);
  // The margin is a little more than one frame's travel of 0.1 m, so starting a frame late still
  // passes.
  EXPECT_NEAR(car->position().z, 6.0f, 0.15f);
}
