/*
 * Checks the rigid body against hand-worked numbers at a fixed step of 0.02 s. Each test loads a
 * scene, sets velocities, forces or poses, runs a number of steps and compares the entity's
 * position or the body's velocity. The later tests cover what happens when bodies are hidden and
 * shown, when physics arrives after the scene, and when boxes on child entities change. Gravity is
 * switched off where it would blur the sums.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/physics_world.h"

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using testing_support::PhysicsWorld;

TEST(Body, DragScalesVelocityEachStepByOneOverOnePlusDragTimesStep) {
  for (float drag : {0.0f, 0.05f, 2.0f, 10.0f}) {
    SCOPED_TRACE(drag);
    PhysicsWorld w;
    Body* body = nullptr;
    w.load([&](engine::Scene& sc) {
      Entity& e = sc.create("Puck");
      body = &e.add<Body>(10.0f);
      body->set_use_gravity(false).set_drag(drag).set_angular_drag(drag);
      e.add<BoxCollider>(glm::vec3(1.0f));
    });
    body->set_velocity({20, 0, 0});
    body->set_angular_velocity({0, 2, 0});
    w.steps(50);
    // Fifty steps are one second. With drag 2 each step divides the velocity by 1.04, so 20 m/s
    // falls to about 2.81; with drag 0 the factor stays 1.
    double f = std::pow(1.0 + drag * 0.02, -50.0);
    EXPECT_NEAR(body->velocity().x, 20.0 * f, 1e-3 * 20.0);
    EXPECT_NEAR(body->angular_velocity().y, 2.0 * f, 1e-3 * 2.0);
    // The distance the entity moved is the sum of the step velocities.
    double sum = 0;
    // The sum starts at k = 1 because the velocity is damped before it moves the body. At drag 10
    // this gives about 2.0 m, while moving first would give about 2.4 m.
    for (int k = 1; k <= 50; ++k) sum += 20.0 * std::pow(1.0 + drag * 0.02, -k) * 0.02;
    EXPECT_NEAR(body->entity().position().x, sum, 1e-2);
  }
}

TEST(Body, KinematicFollowsItsEntityPushesDynamicsAndIsNotPushed) {
  PhysicsWorld w;
  Entity *pusher = nullptr, *crate = nullptr;
  w.load([&](engine::Scene& sc) {
    Entity& ground = sc.create("Ground");
    ground.set_local_position({0, -0.5f, 0});
    ground.add<BoxCollider>(glm::vec3(100, 1, 100));
    pusher = &sc.create("Pusher");
    pusher->set_local_position({0, 1, -5});
    pusher->add<Body>(1.0f).set_kinematic(true);
    pusher->add<BoxCollider>(glm::vec3(2.0f));
    crate = &sc.create("Crate");
    crate->set_local_position({0, 0.5f, 0});
    // A hundred times the pusher's mass, to show that a kinematic body is not slowed by what it
    // pushes.
    crate->add<Body>(100.0f);
    crate->add<BoxCollider>(glm::vec3(1.0f));
  });
  w.steps(10);
  EXPECT_NEAR(pusher->position().y, 1.0f, 1e-6f) << "no gravity on a kinematic body";
  // Slide the pusher through where the crate stands, 5 m/s.
  for (int i = 0; i < 100; ++i) {
    // 0.1 m in each 0.02 s step is 5 m/s, and 100 steps carry it from z = -5 to 5. Only the entity
    // is moved; the body has to take both its pose and its reported velocity from that.
    pusher->set_position(pusher->position() + glm::vec3(0, 0, 0.1f));
    w.steps(1);
  }
  EXPECT_NEAR(pusher->position().z, 5.0f, 1e-4f);
  EXPECT_GT(crate->position().z, 5.5f) << "pushed ahead of the pusher";
  EXPECT_NEAR(pusher->get<Body>()->velocity().z, 5.0f, 0.1f)
      << "a kinematic body reports the speed it is moved at";

  // Released, it falls; made kinematic again mid-air, it hangs where it is.
  auto& b = *pusher->get<Body>();
  b.set_kinematic(false);
  w.steps(10);
  float y = pusher->position().y;
  EXPECT_LT(y, 1.0f);
  b.set_kinematic(true);
  w.steps(10);
  EXPECT_FLOAT_EQ(pusher->position().y, y);
}

TEST(Body, MassAndCentreOfMassChangesTakeEffectWhileInTheWorld) {
  PhysicsWorld w;
  Body* body = nullptr;
  w.load([&](engine::Scene& sc) {
    Entity& e = sc.create("Trailer");
    body = &e.add<Body>(3000.0f);
    body->set_use_gravity(false);
    e.add<BoxCollider>(glm::vec3(2, 2, 10));
  });
  w.steps(1);
  body->add_impulse({0, 0, 3000});
  // An impulse changes the velocity at once, by impulse over mass, with no step in between: 3000 /
  // 3000 = 1 m/s. After the mass is changed, the same result takes 5000.
  EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
  body->set_mass(5000.0f);
  body->set_velocity({0, 0, 0});
  body->add_impulse({0, 0, 5000});
  EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
  // A force lasts one step: F dt / m.
  body->set_velocity({0, 0, 0});
  body->add_force({0, 0, 50000});
  // Two steps, to catch a force that is not cleared: one step of it gives 0.2 m/s, two would give
  // 0.4.
  w.steps(2);
  EXPECT_NEAR(body->velocity().z, 50000 * 0.02f / 5000, 1e-4f);
  // The centre of mass moves; the entity stays where it was.
  glm::vec3 before = body->entity().position();
  body->set_centre_of_mass({0, -0.5f, 0});
  // Without this the 0.2 m/s left from the force would carry the body 12 mm in three steps, far
  // over the tolerance.
  body->set_velocity({0, 0, 0});
  w.steps(3);
  EXPECT_NEAR(glm::length(body->entity().position() - before), 0.0f, 1e-4f);
}

TEST(Body, HiddenAndShownAgainItStartsAtRestWhereItsEntityIs) {
  PhysicsWorld w;
  Entity* e = nullptr;
  w.load([&](engine::Scene& sc) {
    e = &sc.create("Truck");
    e->add<Body>(8000.0f).set_use_gravity(false);
    e->add<BoxCollider>(glm::vec3(2, 2, 6));
  });
  auto& b = *e->get<Body>();
  b.set_velocity({0, 0, 10});
  w.steps(10);
  EXPECT_GT(e->position().z, 1.5f);
  // The body leaves the world at once, with no step needed, and the entity can then be placed
  // freely without the body pulling it back.
  e->set_shown(false);
  EXPECT_FALSE(b.in_world());
  e->set_position({5, 0, 5});
  e->set_euler({0, 90, 0});
  w.steps(3);
  e->set_shown(true);
  w.steps(3);
  // Had the old 10 m/s been kept, three steps would have carried it 0.6 m from where it was put.
  EXPECT_NEAR(glm::length(e->position() - glm::vec3(5, 0, 5)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(b.velocity()), 0.0f, 1e-4f);
}

TEST(Body, PhysicsInstalledAfterTheSceneWasBuiltTakesItsBodiesAndCollidersIn) {
  engine::Runtime rt;  // bare: the scene is built before there is physics
  Entity* box = nullptr;
  rt.add_scene({"Bare", [&](engine::Scene& sc) {
                  Entity& ground = sc.create("Ground");
                  ground.add<BoxCollider>(glm::vec3(20, 1, 20));
                  box = &sc.create("Box");
                  box->set_local_position({0, 3, 0});
                  box->add<Body>(10.0f);
                  box->add<BoxCollider>(glm::vec3(1.0f));
                }});
  rt.load_scene(0);
  // Installing has to pick up what the loaded scene already holds. Asking again must return the
  // same instance, not a second world.
  auto& physics = engine::Physics::install(rt);
  EXPECT_EQ(&engine::Physics::install(rt), &physics) << "one per runtime";
  EXPECT_EQ(physics.body_count(), 1u);
  // The ground counts as a collider but not as a body, since it has no Body of its own.
  EXPECT_EQ(physics.collider_count(), 2u);
  for (int i = 0; i < 120; ++i) rt.step(0.02);
  // The ground box is centred at 0, so its top is at 0.5, and the box rests half its height above
  // that. The 2.4 s of steps are ample for the 2 m drop.
  EXPECT_NEAR(box->position().y, 1.0f, 0.05f) << "fell onto the ground";
}

TEST(Body, BoxesOnChildEntitiesMoveWithItAndRebuildOnlyWhenTheyChange) {
  PhysicsWorld w;
  Entity *e = nullptr, *cab = nullptr;
  w.load([&](engine::Scene& sc) {
    e = &sc.create("Truck");
    // At 3000 a float can only step by about 0.00024, so a child's offset worked out from world
    // positions would jitter as the body turns and could look like a change of shape.
    e->set_local_position({3000, 0, -2500});  // far out, where world sums lose digits
    e->add<Body>(8000.0f).set_use_gravity(false);
    e->add<BoxCollider>(glm::vec3(2, 1, 6));
    cab = &sc.create("Cab", e);
    cab->set_local_position({0, 1.5f, 2});
    cab->add<BoxCollider>(glm::vec3(2.5f, 2, 2));
  });
  auto& b = *e->get<Body>();
  b.set_velocity({10, 0, 3});
  b.set_angular_velocity({0.1f, 0.7f, 0.05f});
  w.seconds(5);
  EXPECT_EQ(w.physics.shape_builds(), 1u) << "turning and moving is no change of shape";
  // Starts 5 m above the cab's centre along the cab's own up axis, so the ray meets the cab's top
  // after 4 m, however the body has tumbled.
  auto hit = w.physics.ray_cast(cab->to_world({0, 5, 0}), -cab->up(), 10.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->entity, cab) << "the cab's box rides with the body";

  cab->set_local_position({0, 1.5f, 1});  // a script moves the cab on its frame
  w.steps(2);
  // One move, one rebuild, though two steps have run since.
  EXPECT_EQ(w.physics.shape_builds(), 2u);
  cab->get<BoxCollider>()->set_enabled(false);
  w.steps(1);
  EXPECT_EQ(w.physics.shape_builds(), 3u);
  hit = w.physics.ray_cast(cab->to_world({0, 5, 0}), -cab->up(), 3.5f);
  EXPECT_FALSE(hit.has_value()) << "the cab's box is gone";
}
