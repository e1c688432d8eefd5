/*
 * Drives a simulated truck with scripted controls and checks the motion, sound and wheel poses
 * that come out. Each test builds a RoadWorld, gives the truck a FixedControls source and lets it
 * settle before pressing anything. From then on the test only edits the fields of src.c and
 * advances time; the truck reads the held values until they are changed again. Results are checked
 * as ranges, since they come out of a physics simulation rather than a formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/support/road_world.h"

using engine::Entity;
using testing_support::FixedControls;
using testing_support::RoadWorld;

namespace {

// Full throttle until the speed stops rising, then hands back.
void reach_top_speed(RoadWorld& w, FixedControls& src) {
  // Clearing first drops steer or brake left over from the caller, so the run is straight.
  // Throttle is still held on return, and a caller that wants steering must set it again.
  src.c = {};
  src.c.throttle = 1.0f;
  w.seconds(40);
}

float yaw_of(const Entity& e) {
  glm::vec3 f = e.forward();
  // With x as the first argument, +Z is 0 degrees and +X is 90. The result wraps at 180, so a turn
  // past half a circle would flip its sign.
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(Vehicle, PullsAwayHeavilyAndHoldsAboutNinetyKilometresAnHour) {
  RoadWorld w;
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  EXPECT_EQ(w.truck->wheel_set().on_ground(), 6) << "standing on all six wheels";
  EXPECT_NEAR(w.truck->speed(), 0.0f, 0.05f) << "the brakes hold it when nothing is pressed";

  src.c.throttle = 1.0f;
  w.seconds(5);
  float after5 = w.truck->speed_kmh();
  EXPECT_GT(after5, 20.0f);
  EXPECT_LT(after5, 50.0f) << "a loaded-feeling truck, not a sports car";
  EXPECT_GT(w.truck->gear(), 1);
  w.seconds(35);
  EXPECT_NEAR(w.truck->speed_kmh(), 90.0f, 3.0f);
  // Gears count up from 1, so at top speed the gear number equals the number of gears.
  EXPECT_EQ(w.truck->gear(), w.truck->drivetrain.gears);
  EXPECT_GT(w.truck->revs(), 0.8f);
  EXPECT_LE(w.truck->revs(), 1.0f);
  EXPECT_NEAR(w.truck_entity().position().x, 0.0f, 0.5f) << "straight on, straight ahead";
  EXPECT_NEAR(w.truck_entity().euler().z, 0.0f, 1.0f) << "no roll";

  // Full brake from top speed.
  glm::vec3 from = w.truck_entity().position();
  src.c = {};
  src.c.brake = 1.0f;
  int steps = 0;
  // The loop ends just above zero because a brake still held at a standstill selects reverse. The
  // step cap turns a truck that won't stop into a failed check instead of an endless loop.
  while (w.truck->speed() > 0.3f && steps < 1000) {
    w.steps(1);
    ++steps;
  }
  float distance = glm::length(w.truck_entity().position() - from);
  // From 90 km/h, which is 25 m/s, a steady 7 m/s2 needs 625 / 14 = 44.6 m. The limits of 35 and
  // 55 m allow roughly 8.9 down to 5.7 m/s2.
  EXPECT_LT(distance, 55.0f);
  EXPECT_GT(distance, 35.0f) << "about 7 m/s2: hard, but a heavy truck";
}

TEST(Vehicle, SteersRightAndLeftWithWheelsThatTurnAndSpinVisibly) {
  // Both directions share the same bounds: multiplying yaw and x by steer turns a correct left
  // turn into positive numbers too.
  for (float steer : {1.0f, -1.0f}) {
    SCOPED_TRACE(steer);
    RoadWorld w;
    FixedControls src;
    w.truck->set_source(&src);
    w.settle();
    src.c.throttle = 0.6f;
    w.seconds(4);
    Entity& front = *w.rt.scene().find("Wheel FL");
    Entity& rear = *w.rt.scene().find("Wheel RL");
    // Taken before the turn, because the spin already gathered over the first four seconds must
    // not count.
    float spin0 = w.truck->wheel_set().spin(4);
    src.c.steer = steer;
    w.seconds(3);
    float yaw = yaw_of(w.truck_entity());
    EXPECT_GT(yaw * steer, 20.0f) << "positive yaw turns toward +X, the right";
    EXPECT_GT(w.truck_entity().position().x * steer, 3.0f);
    // The front wheel entity is turned against the truck; the rear one is not.
    // Measured on the axle: the spin turns everything else.
    auto axle_yaw = [&](const Entity& wheel) {
      // Undoing the truck's rotation leaves the wheel's axle in the truck's own frame, so the
      // truck's heading drops out and only the steering angle remains.
      glm::vec3 a =
          glm::inverse(w.truck_entity().rotation()) * wheel.rotation() * glm::vec3(1, 0, 0);
      // A right turn swings the axle toward -Z, hence the minus. At 30 degrees the axle is (0.87,
      // 0, -0.5), and atan2(0.5, 0.87) gives +30.
      return glm::degrees(std::atan2(-a.z, a.x));
    };
    EXPECT_NEAR(axle_yaw(front), w.truck->steer_degrees(), 0.5f);
    EXPECT_GT(std::abs(axle_yaw(front)), 10.0f);
    EXPECT_NEAR(axle_yaw(rear), 0.0f, 0.1f);
    EXPECT_GT(w.truck->wheel_set().spin(4) - spin0, 5.0f) << "rolling forward spins the wheels";
    // The wheel entity sits where the wheel touches the ground: one radius up.
    EXPECT_NEAR(rear.position().y, 0.52f, 0.03f);
  }
}

TEST(Vehicle, SteeringLockShrinksWithSpeed) {
  RoadWorld w;
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  src.c.steer = 1.0f;
  w.seconds(1);
  EXPECT_NEAR(w.truck->steer_degrees(), w.truck->max_steer_degrees, 0.01f) << "full lock parked";
  reach_top_speed(w, src);
  // Steer has to be set again here, as reach_top_speed cleared it. The throttle stays down, so the
  // lock is measured at speed.
  src.c.steer = 1.0f;
  w.seconds(1);
  EXPECT_LT(w.truck->steer_degrees(), 3.0f) << "a touch of lock at 90 km/h";
  EXPECT_GT(w.truck->steer_degrees(), 0.5f);
}

TEST(Vehicle, BrakeHeldAtAStandstillBacksUpAndThrottleDrivesOnAgain) {
  RoadWorld w;
  FixedControls src;
  w.truck->set_source(&src);
  w.settle();
  // Nothing but the brake is pressed: from rest it acts as the reverse pedal. Speed is signed, so
  // backing up reads as negative km/h and z falls below zero.
  src.c.brake = 1.0f;
  w.seconds(4);
  EXPECT_EQ(w.truck->gear(), -1);
  EXPECT_LT(w.truck->speed_kmh(), -8.0f);
  EXPECT_GT(w.truck->speed_kmh(), -16.0f) << "reverse is slow";
  EXPECT_LT(w.truck_entity().position().z, -3.0f);
  // Resetting releases the brake, so the throttle acts alone on a truck that is still rolling
  // backwards.
  src.c = {};
  src.c.throttle = 1.0f;  // first it stops the backing truck, then it pulls forward
  w.seconds(5);
  EXPECT_GT(w.truck->gear(), 0);
  EXPECT_GT(w.truck->speed_kmh(), 5.0f);
}

TEST(Vehicle, KinematicBodyStaysPutUnderThrottleAndEngineOffGoesNowhere) {
  struct Case {
    const char* name;
    bool kinematic, engine_on;
  };
  // Each case has a single cause for standing still: the kinematic truck keeps its engine running,
  // and the one with its engine off stays dynamic.
  for (const Case& c : {Case{"kinematic", true, true}, Case{"engine off", false, false}}) {
    SCOPED_TRACE(c.name);
    RoadWorld w;
    FixedControls src;
    w.truck->set_source(&src);
    w.settle();
    // Measured after settling, so the small drop onto the wheels is not mistaken for driving.
    glm::vec3 at = w.truck_entity().position();
    w.truck_body().set_kinematic(c.kinematic);
    if (!c.engine_on) w.truck->stop_engine();
    src.c.throttle = 1.0f;
    src.c.steer = 1.0f;
    w.seconds(5);
    EXPECT_NEAR(glm::length(w.truck_entity().position() - at), 0.0f, 0.01f);
    if (!c.engine_on) {
      EXPECT_NEAR(w.truck->revs(), 0.0f, 1e-3f);
      EXPECT_EQ(w.truck->engine_volume(), 0.0f);
    }
    // Released (or started), the same throttle drives it away.
    w.truck_body().set_kinematic(false);
    // Both holds are lifted in both cases, whichever one was in force; the other call meets a
    // truck already in that state.
    w.truck->start_engine();
    // Wheels straight again, so the way driven shows up along z, which is what the last check
    // measures.
    src.c.steer = 0.0f;
    w.seconds(3);
    EXPECT_GT(w.truck_entity().position().z - at.z, 3.0f);
  }
}

TEST(Vehicle, EngineSoundFollowsTheRevsBetweenIdleAndMaximumVolume) {
  RoadWorld w;
  FixedControls src;
  w.truck->set_source(&src);
  // A volume or revs of -1 fails the checks below, so a hook that was not called can't pass by its
  // starting values.
  float last_revs = -1, last_volume = -1;
  int calls = 0;
  w.truck->on_engine_sound = [&](float revs, float volume) {
    last_revs = revs;
    last_volume = volume;
    ++calls;
  };
  // Set before settling so the idle check sees 0.2. The wide gap up to 5 makes the rise with the
  // revs easy to tell from idling.
  w.truck->idle_volume = 0.2f;
  w.truck->max_volume = 5.0f;
  w.settle();
  EXPECT_GT(calls, 0);
  EXPECT_NEAR(last_volume, 0.2f, 0.05f) << "idling";
  src.c.throttle = 1.0f;
  w.seconds(4);
  EXPECT_GT(last_revs, 0.6f);
  EXPECT_GT(last_volume, 3.0f);
  EXPECT_LE(last_volume, 5.0f);
  w.truck->max_volume = 0.0f;
  w.truck->idle_volume = 0.0f;
  // One step is enough: the volumes are read while running, and the hook reports the new level
  // with the next step.
  w.steps(1);
  EXPECT_EQ(last_volume, 0.0f) << "both volumes at 0 silence the hum";
}

// The handbrake locks the rear wheels and takes the drive off them: from
// 52 km/h it brings the truck to a stop within a few seconds, alone or
// pulling a trailer, also while the throttle is still held.
TEST(Vehicle, TheHandbrakeLocksTheRearWheels) {
  for (bool trailer : {false, true})
    for (bool throttle_held : {false, true}) {
      SCOPED_TRACE(testing::Message() << (trailer ? "with trailer" : "alone")
                                      << (throttle_held ? ", throttle held" : ""));
      testing_support::RoadWorld w(trailer);
      testing_support::FixedControls src;
      w.truck->set_source(&src);
      w.settle();
      if (trailer) {
        // Without a hitched trailer this case would only repeat the run alone, so the test stops
        // here.
        ASSERT_TRUE(w.trailer->hitched());
      }
      src.c.throttle = 1.0f;
      // Single steps catch the truck just past 52 km/h, so the stopping times of the four cases
      // compare. The step limit ends the loop if it can't get that fast, and the assert after it
      // reports that.
      for (int s = 0; s < 60 * 60 && w.truck->speed_kmh() < 52.0f; ++s) w.steps(1);
      ASSERT_GE(w.truck->speed_kmh(), 52.0f);
      src.c.throttle = throttle_held ? 1.0f : 0.0f;
      src.c.handbrake = true;
      int steps = 0;
      while (w.truck->speed_kmh() > 1.0f && steps < 300) {
        w.steps(1);
        ++steps;
      }
      float stop = static_cast<float>(steps) * static_cast<float>(w.kStep);
      std::printf("handbrake %s%s: 52 km/h to a stop in %.2f s\n",
                  trailer ? "with trailer" : "alone", throttle_held ? ", throttle held" : "", stop);
      // Losing 51 km/h, about 14.2 m/s, in 3.5 s takes an average of 4 m/s2. The lower limit of 1
      // s rules out a stop harder than about 14 m/s2.
      EXPECT_LT(stop, 3.5f);
      EXPECT_GT(stop, 1.0f) << "a lock, not a wall";
      EXPECT_EQ(w.truck->controls().handbrake, true);
    }
}
