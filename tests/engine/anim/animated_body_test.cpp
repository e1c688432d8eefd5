/*
 * Checks that colliders follow what animation does to their entities. A hinged arm is raised by
 * setting a flag on a controller, and a sensor is slid by a clip player; physics steps then show
 * whether crates and a cart meet them at the animated place. The animation needs time to finish
 * before a result is read, so the tests wait 1.5 s for clips that last 1 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "tests/support/physics_world.h"

using engine::AnimController;
using engine::Body;
using engine::BoxCollider;
using engine::ClipPlayer;
using engine::Entity;
using engine::MotionClip;
using testing_support::ContactJournal;
using testing_support::PhysicsWorld;

namespace {

// A barrier: a post and a 6 m arm hinged on it 1 m up, the arm a kinematic body.
struct Barrier {
  Entity* arm = nullptr;
  AnimController* anim = nullptr;
};

Barrier build_barrier(engine::Scene& sc) {
  Entity& ground = sc.create("Ground");
  ground.set_local_position({0, -0.5f, 0});
  // Centred at -0.5 and 1 m thick, so the ground's top is at height 0.
  ground.add<BoxCollider>(glm::vec3(40, 1, 40));
  Entity& post = sc.create("Barrier");
  Barrier b;
  b.arm = &sc.create("Arm", &post);
  b.arm->set_local_position({0, 1, 0});
  b.arm->add<Body>(50.0f).set_kinematic(true);
  // Shifted by half its length, the box reaches from the hinge at x 0 out to x 6, and the arm
  // turns about its end rather than its middle.
  b.arm->add<BoxCollider>(glm::vec3(6, 0.2f, 0.6f), glm::vec3(3, 0, 0));
  auto down = std::make_shared<MotionClip>("down", 1.0f);
  down->euler("Arm", 0.0f, {0, 0, 80}).euler("Arm", 1.0f, {0, 0, 0});
  auto up = std::make_shared<MotionClip>("up", 1.0f);
  up->euler("Arm", 0.0f, {0, 0, 0}).euler("Arm", 1.0f, {0, 0, 80});
  b.anim = &post.add<AnimController>();
  // The Closed clip has no keys, so the arm stays level as it was placed until AnimOn is set.
  b.anim->add_state("Closed", std::make_shared<MotionClip>("closed", 1.0f))
      .add_state("Up", up)
      .add_state("Down", down)
      .add_transition("Closed", "Up", "AnimOn", true, 0.0f)
      .add_transition("Down", "Up", "AnimOn", true, 0.0f)
      .add_transition("Up", "Down", "AnimOff", true, 0.0f);
  return b;
}

}  // namespace

TEST(AnimatedBody, ABoxDroppedOnTheArmLandsWhereTheArmNowIs) {
  struct Case {
    const char* what;
    bool raise;
    float low, high;  // where the crate comes to rest
  };
  // The crate is 0.5 m high, so its centre rests 0.25 above whatever holds it: 1.35 on the arm,
  // whose top is at 1.1, and 0.25 on the ground.
  const Case cases[] = {{"lowered: on the arm", false, 1.3f, 1.5f},
                        {"raised: past it to the ground", true, 0.2f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsWorld w;
    Barrier b;
    w.load([&](engine::Scene& sc) { b = build_barrier(sc); });
    w.steps(5);
    if (c.raise) {
      b.anim->set_flag("AnimOn", true);
      w.seconds(1.5);
      EXPECT_NEAR(b.arm->euler().z, 80.0f, 0.1f);
    }
    Entity* crate = nullptr;
    // Made only now, after the arm has moved, so the drop tests the arm's present place and not
    // the one it was built in.
    w.rt.scene().create("Crate");
    crate = w.rt.scene().find_any("Crate");
    crate->set_local_position({4, 4, 0});
    crate->add<Body>(20.0f);
    crate->add<BoxCollider>(glm::vec3(0.5f));
    w.seconds(3);
    EXPECT_GT(crate->position().y, c.low);
    EXPECT_LT(crate->position().y, c.high);
  }
}

TEST(AnimatedBody, SomethingDrivenAtTheArmIsStoppedOnlyWhileItIsDown) {
  for (bool raised : {false, true}) {
    SCOPED_TRACE(raised ? "raised" : "lowered");
    PhysicsWorld w;
    Barrier b;
    Body* cart = nullptr;
    w.load([&](engine::Scene& sc) {
      b = build_barrier(sc);
      Entity& e = sc.create("Cart");
      e.set_local_position({4, 1.0f, -4});
      cart = &e.add<Body>(200.0f);
      // Without gravity the cart stays 1 m up, level with the lowered arm, instead of falling to
      // the ground and passing beneath it.
      cart->set_use_gravity(false);
      e.add<BoxCollider>(glm::vec3(1.0f, 0.6f, 1.0f));
    });
    w.steps(5);
    if (raised) {
      b.anim->set_flag("AnimOn", true);
      w.seconds(1.5);
    }
    for (int i = 0; i < 100; ++i) {
      // Set again before each step, so a touch cannot use up the speed and the cart keeps pushing.
      // Blocked, its centre stays near -0.8: the arm's face is at -0.3 and the cart reaches 0.5
      // ahead.
      cart->set_velocity({0, 0, 4});
      w.steps(1);
    }
    float z = cart->entity().position().z;
    if (raised)
      EXPECT_GT(z, 3.0f);
    else
      EXPECT_LT(z, -0.5f);
  }
}

TEST(AnimatedBody, ATriggerMovesWithItsAnimatedObject) {
  PhysicsWorld w;
  Barrier b;
  Entity* sensor = nullptr;
  ContactJournal* journal = nullptr;
  ClipPlayer* slider = nullptr;
  w.load([&](engine::Scene& sc) {
    b = build_barrier(sc);
    // A sliding sensor 10 m off, and a crate it will slide over.
    sensor = &sc.create("Sensor");
    sensor->set_local_position({0, 0.5f, 10});
    // The last argument makes it a trigger: it reports the crate without pushing it away.
    sensor->add<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f), true);
    auto slide = std::make_shared<MotionClip>("slide", 1.0f);
    // The keys start at the sensor's own place, so enabling the player causes no jump. The boxes
    // first overlap near x 4.25, half a sensor plus half a crate short of the crate at 5.
    slide->position("", 0.0f, {0, 0.5f, 10}).position("", 1.0f, {5, 0.5f, 10});
    slider = &sensor->add<ClipPlayer>(slide);
    Entity& crate = sc.create("Parked");
    crate.set_local_position({5, 0.25f, 10});
    crate.add<Body>(20.0f);
    crate.add<BoxCollider>(glm::vec3(0.5f));
    journal = &crate.add<ContactJournal>();
  });
  w.steps(10);
  // Nothing has entered while the player is disabled, so the single entry counted later comes from
  // the slide.
  EXPECT_EQ(journal->count("enter:Sensor"), 0);
  slider->set_enabled(true);
  w.seconds(1.5);
  EXPECT_NEAR(sensor->position().x, 5.0f, 1e-4f);
  EXPECT_EQ(journal->count("enter:Sensor"), 1) << "the trigger came to the crate";
}
