#include <gtest/gtest.h>

#include "tests/support/road_world.h"

using engine::Entity;
using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

float gap_between(RoadWorld& w) {
  return glm::length(w.truck->fifth_wheel_world() - w.trailer->kingpin_world());
}

}  // namespace

TEST(Trailer, CouplesOnlyWhenKingpinAndFifthWheelMeetWithinTheRadius) {
  struct Case {
    float gap;  // metres the trailer stands back from the coupled pose
    bool couples;
  };
  for (Case c : {Case{0.0f, true}, Case{0.35f, true}, Case{0.8f, false}, Case{3.0f, false}}) {
    SCOPED_TRACE(c.gap);
    RoadWorld w(true, c.gap);
    FixedControls src;
    w.truck->set_source(&src);
    int changes = 0;
    w.trailer->on_hitch_change = [&](bool) { ++changes; };
    w.settle();
    EXPECT_EQ(w.trailer->hitched(), c.couples);
    EXPECT_EQ(w.truck->trailer() != nullptr, c.couples);
    EXPECT_EQ(changes, c.couples ? 1 : 0);
    if (c.couples) {
      EXPECT_LT(gap_between(w), 0.05f) << "the joint pulls the points together";
    }
    EXPECT_EQ(w.trailer->couple(*w.truck), c.couples) << "asking does not stretch the radius";
  }
}

TEST(Trailer, BackingUnderCouplesAndThePulledTrailerFollowsArticulated) {
  RoadWorld w(true, 3.0f);
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  ASSERT_FALSE(w.trailer->hitched());
  // Back up slowly until the trailer takes hold.
  src.c.brake = 0.5f;
  int frames = 0;
  float gap_when_coupled = -1;
  while (!w.trailer->hitched() && frames < 600) {
    w.steps(1);
    ++frames;
    if (w.trailer->hitched()) gap_when_coupled = gap_between(w);
  }
  ASSERT_TRUE(w.trailer->hitched()) << "backed " << w.truck_entity().position().z << " m";
  EXPECT_LE(gap_when_coupled, w.trailer->couple_radius);

  // Pull away and turn: the trailer swings behind, held at the kingpin.
  float parked_z = w.trailer->entity().position().z;
  src.c = {};
  src.c.throttle = 0.7f;
  w.seconds(5);
  src.c.steer = 1.0f;
  src.c.throttle = 0.4f;
  w.seconds(3);
  EXPECT_TRUE(w.trailer->hitched());
  EXPECT_LT(gap_between(w), 0.05f);
  EXPECT_GT(w.trailer->articulation_degrees(), 5.0f) << "turning right, the trailer lags left";
  EXPECT_GT(w.trailer->entity().position().z - parked_z, 15.0f) << "pulled along";
  EXPECT_NEAR(w.trailer->entity().euler().z, 0.0f, 3.0f) << "upright";
  // Straight again, it lines up behind the truck.
  src.c.steer = 0.0f;
  w.seconds(8);
  EXPECT_NEAR(w.trailer->articulation_degrees(), 0.0f, 3.0f);
}

TEST(Trailer, TheFlagFollowsUncouplingAndItRecouplesOnlyAfterTheyPart) {
  RoadWorld w(true, 0.0f);
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  ASSERT_TRUE(w.trailer->hitched());
  w.trailer->uncouple();
  EXPECT_FALSE(w.trailer->hitched());
  EXPECT_EQ(w.truck->trailer(), nullptr);
  w.seconds(1);
  EXPECT_FALSE(w.trailer->hitched()) << "still touching, but let go on purpose";
  EXPECT_EQ(w.trailer->wheel_set().on_ground(), 6) << "legs down: four wheels and two feet";

  src.c.throttle = 0.5f;  // drive out from under it
  w.seconds(4);
  EXPECT_GT(gap_between(w), 3.0f);
  EXPECT_LT(std::abs(w.trailer->entity().position().z -
                     scenes::TruckBuilder::trailer_behind({0, 0, 0}, 0).z),
            0.5f)
      << "an uncoupled trailer stays put on its brakes and legs";
  src.c = {};
  src.c.brake = 0.5f;  // and back under again
  int frames = 0;
  while (!w.trailer->hitched() && frames < 900) {
    w.steps(1);
    ++frames;
  }
  EXPECT_TRUE(w.trailer->hitched());
}

TEST(Trailer, NeverCouplesToOrWithAHeldBodyAndLetsGoOfAHiddenTruck) {
  RoadWorld w(true, 0.0f);
  FixedControls src;
  w.truck->set_source(&src);
  w.trailer->body()->set_kinematic(true);  // a mission's trailer waits, held, for the hitch
  w.settle();
  EXPECT_FALSE(w.trailer->hitched());
  w.trailer->body()->set_kinematic(false);
  w.steps(2);
  EXPECT_TRUE(w.trailer->hitched());

  // Hiding the truck (a snap to the attach pose) takes the joint away; shown
  // again where the points meet, it couples again by itself.
  Entity& truck = w.truck_entity();
  glm::vec3 at = truck.position();
  glm::quat facing = truck.rotation();
  truck.set_shown(false);
  EXPECT_FALSE(w.trailer->hitched());
  w.steps(2);
  truck.set_position(at);
  truck.set_rotation(facing);
  truck.set_shown(true);
  w.steps(3);
  EXPECT_TRUE(w.trailer->hitched());
  // And a destroyed truck leaves a trailer that still works.
  truck.destroy();
  w.steps(2);
  EXPECT_FALSE(w.trailer->hitched());
  w.seconds(1);
  EXPECT_EQ(w.trailer->wheel_set().on_ground(), 6);
}
