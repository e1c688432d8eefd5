/*
 * Runs the driving input sources for a set number of 0.02 s ticks, with no vehicle, and checks the
 * steer, throttle and brake they write. The sources keep state of their own between ticks, such as
 * the eased steer or the wheel's angle, so the later expectations in a test start from where the
 * earlier ones left off. The sources are tried one at a time first, then together inside
 * DriverInput, which picks between them by mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/kit/driver_input.h"

using engine::DriveContext;
using engine::InputMode;
using engine::Pedal;
using engine::VehicleControls;

namespace {

DriveContext tick(float dt = 0.02f) {
  DriveContext c;
  c.dt = dt;
  return c;
}

// Returns the steer after the last tick. Adding 0.5 rounds to the nearest whole tick, since a
// quotient just under 10 would otherwise lose one. The controls are new on each call, so whatever
// carries over between calls is held by the source.
template <class Source>
float steer_after(Source& s, float seconds) {
  VehicleControls c;
  for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) s.fill(c, tick());
  return c.steer;
}

}  // namespace

TEST(KeyboardSource, SteeringEasesInAndOutAndPedalsAreFull) {
  engine::KeyboardSource k;
  k.right = true;
  // Ten ticks at 2.5 per second give 0.5; the 15 after them would reach 1.25 but stop at full
  // lock.
  EXPECT_NEAR(steer_after(k, 0.2f), 0.5f, 1e-4f);
  EXPECT_NEAR(steer_after(k, 0.3f), 1.0f, 1e-6f);
  k.right = false;
  EXPECT_NEAR(steer_after(k, 0.1f), 0.6f, 1e-4f) << "returns faster than it turns in";
  k.left = true;
  // From 0.6 it takes 0.15 s at 4 per second to reach the middle, then 0.4 s at 2.5 per second to
  // reach the left lock: 0.55 s in all.
  EXPECT_NEAR(steer_after(k, 0.55f), -1.0f, 1e-4f) << "back fast, then out to the other lock";
  k.up = true;
  k.handbrake = true;
  VehicleControls c;
  k.fill(c, tick());
  EXPECT_EQ(c.throttle, 1.0f);
  EXPECT_EQ(c.brake, 0.0f);
  EXPECT_TRUE(c.handbrake);
}

// A held key bends the way more gently the faster the truck goes, and lets go
// as quickly at any speed; a controller's stick steers as far as it is pushed.
TEST(KeyboardSource, HeldKeysSteerSofterAtSpeedAndTheStickInProportion) {
  struct Case {
    float speed;    // m/s
    float at_half;  // the steer after half a second held
  };
  // Starts above any possible steer so that the first case passes the comparison. The cases must
  // stay in order of rising speed.
  float before = 2.0f;
  for (Case c : {Case{0.0f, 1.0f}, Case{5.6f, 0.52f}, Case{20.0f, 0.2f}}) {
    SCOPED_TRACE(c.speed);
    engine::KeyboardSource k;
    DriveContext ctx = tick();
    ctx.speed = c.speed;
    VehicleControls out;
    k.right = true;
    for (int i = 0; i < 25; ++i) k.fill(out, ctx);
    EXPECT_NEAR(out.steer, c.at_half, 0.06f);
    EXPECT_LT(out.steer, before) << "softer than at a lower speed";
    before = out.steer;
    k.right = false;
    // Thirteen ticks are 0.26 s, just over the 0.25 s a return from full lock takes at 4 per
    // second.
    for (int i = 0; i < 13; ++i) k.fill(out, ctx);
    EXPECT_NEAR(out.steer, 0.0f, 1e-6f) << "straight again within a quarter second";
  }
  engine::KeyboardSource k;
  VehicleControls out;
  // One tick per value, so the stick is not eased, even from 0.3 across to -0.7. Used as drive,
  // -0.7 means brake 0.7 and no throttle, and 0 lets go of both.
  for (float stick : {0.3f, -0.7f, 0.0f}) {
    k.stick_steer = stick;
    k.stick_drive = stick;
    k.fill(out, tick());
    EXPECT_FLOAT_EQ(out.steer, stick);
    EXPECT_FLOAT_EQ(out.throttle, std::max(stick, 0.0f));
    EXPECT_FLOAT_EQ(out.brake, std::max(-stick, 0.0f));
  }
}

TEST(ButtonSource, EachTouchHoldsItsButtonUntilItLifts) {
  engine::ButtonSource b;
  b.press(Pedal::kGas);
  b.press(Pedal::kGas);  // a second finger on the same button
  b.release(Pedal::kGas);
  EXPECT_TRUE(b.held(Pedal::kGas));
  b.release(Pedal::kGas);
  // The button acts as a count of touches that must stop at zero; at minus one, the next press
  // would only bring it back to zero and not hold.
  b.release(Pedal::kGas);  // a lift that never pressed
  EXPECT_FALSE(b.held(Pedal::kGas));
  b.press(Pedal::kGas);
  EXPECT_TRUE(b.held(Pedal::kGas)) << "a stray lift does not owe a press";
  b.press(Pedal::kLeft);
  EXPECT_LT(steer_after(b, 0.5f), -0.99f);
  b.release_all();
  EXPECT_FALSE(b.held(Pedal::kGas));
}

TEST(TiltSource, TiltingLikeAWheelSteersWithADeadZone) {
  struct Case {
    float degrees;  // clockwise as the player holds it
    float steer;
  };
  // The steer is the tilt less a 2 degree dead zone, over 28, limited to 1 and signed like the
  // tilt: 16 degrees give 14 / 28 = 0.5, and 30 or more give full lock.
  for (Case c :
       {Case{0, 0}, Case{1.5f, 0}, Case{16, 0.5f}, Case{-16, -0.5f}, Case{45, 1}, Case{-90, -1}}) {
    SCOPED_TRACE(c.degrees);
    engine::TiltSource t;
    float r = glm::radians(c.degrees);
    // Level is gravity straight down the y axis. The constant z part, a device leaning back, must
    // not change the angle.
    t.set_gravity({std::sin(r), -std::cos(r), -0.2f});
    EXPECT_TRUE(t.has_accelerometer());
    EXPECT_NEAR(t.tilt_degrees(), c.degrees, 1e-3f);
    EXPECT_NEAR(steer_after(t, 2.0f), c.steer, 1e-3f);
  }
}

TEST(TiltSource, WithoutAnAccelerometerThePointerStandsIn) {
  engine::TiltSource t;
  t.set_gravity({0, 0, 0});  // a sensor that reports nothing is no sensor
  EXPECT_FALSE(t.has_accelerometer());
  t.set_pointer(0.5f);
  EXPECT_NEAR(t.tilt_degrees(), 15.0f, 1e-4f);
  EXPECT_NEAR(steer_after(t, 2.0f), 13.0f / 28.0f, 1e-3f);
  t.set_pointer(std::nanf(""));
  EXPECT_NEAR(t.tilt_degrees(), 15.0f, 1e-4f) << "a broken reading is ignored";
  t.set_pointer(-7.0f);
  EXPECT_NEAR(steer_after(t, 2.0f), -1.0f, 1e-3f);
}

TEST(WheelSource, DraggingRoundTheCentreTurnsItAndLettingGoReturnsIt) {
  engine::WheelSource w;
  w.centre = {100, 100};
  w.press({100, 200});  // top of the wheel
  w.drag({200, 100});   // a quarter turn clockwise
  EXPECT_NEAR(w.angle(), 90.0f, 1e-3f);
  EXPECT_NEAR(steer_after(w, 0.02f), 90.0f / 270.0f, 1e-3f);
  // These four quarter turns would bring the angle to 450 degrees, so this also checks that the
  // excess is not stored up.
  w.drag({100, 0});
  w.drag({0, 100});
  w.drag({100, 200});
  w.drag({200, 100});
  EXPECT_NEAR(w.angle(), 270.0f, 1e-3f) << "stops at full lock";
  w.drag({100, 101});  // inside the dead centre: no sense of direction
  EXPECT_NEAR(w.angle(), 270.0f, 1e-3f);
  w.release();
  w.drag({100, 0});
  EXPECT_NEAR(w.angle(), 270.0f, 1e-3f) << "no finger, no turn";
  // 0.2 s at 540 degrees per second takes off 108 of the 270. The other 162 need 0.3 s, so the
  // next second ends at exactly zero.
  EXPECT_NEAR(steer_after(w, 0.2f), 162.0f / 270.0f, 1e-3f) << "spins back at 540 deg/s";
  EXPECT_EQ(steer_after(w, 1.0f), 0.0f);
  // Across the left side of the wheel, where the angle wraps, is no jump.
  w.press({0, 100});
  // One unit down at radius 100 is 0.573 degrees anticlockwise; a plain difference of the two
  // angles could come out near 359.4 instead.
  w.drag({0, 99});
  EXPECT_NEAR(w.angle(), -0.573f, 1e-2f);
}

TEST(DriverInput, TheModePicksTheSteeringAndTheKeyboardAlwaysWorks) {
  struct Case {
    InputMode mode;
    float steer;  // with left button held, device tilted right, wheel turned right
  };
  for (Case c : {Case{InputMode::kButtons, -1.0f}, Case{InputMode::kTilt, 1.0f},
                 Case{InputMode::kWheel, 0.5f}}) {
    engine::DriverInput in;
    in.buttons.press(Pedal::kLeft);
    in.buttons.press(Pedal::kGas);
    in.tilt.set_gravity({1, -1, 0});
    in.wheel.centre = {0, 0};
    in.wheel.press({0, 100});
    // 135 of 270 degrees is half lock. The three devices now ask for -1, 1 and 0.5, so the result
    // shows which one the mode chose.
    in.wheel.drag({std::sin(glm::radians(135.0f)) * 100, std::cos(glm::radians(135.0f)) * 100});
    VehicleControls v;
    for (int i = 0; i < 100; ++i) v = in.read(c.mode, tick());
    EXPECT_NEAR(v.steer, c.steer, 1e-3f);
    EXPECT_EQ(v.throttle, 1.0f) << "the gas button works in every mode";
    in.keyboard.left = true;
    in.keyboard.down = true;
    for (int i = 0; i < 100; ++i) v = in.read(c.mode, tick());
    EXPECT_NEAR(v.steer, -1.0f, 1e-3f) << "the keyboard wins when it turns as far or further";
    EXPECT_EQ(v.brake, 1.0f);
  }
}
