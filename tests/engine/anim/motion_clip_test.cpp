/*
 * Tests clips on their own, with no scene or controller: keys are added in code, a play time is
 * turned into a clip time, and a track is sampled into a pose. The expected poses are worked out
 * from linear movement between keys and an even turn between rotations. The last test adds
 * unusable keys and lengths and checks that they are refused as they are added, before any
 * sampling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/motion_clip.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"

using engine::JointPose;
using engine::MotionClip;

namespace {

// Turns the forward axis +Z and measures its angle in the ground plane. The result lies between
// -180 and 180, so a half turn may come out with either sign.
float yaw_of(glm::quat q) {
  glm::vec3 f = q * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

TEST(MotionClip, PoseAtKeysAndBetweenOnceAndLooped) {
  struct Case {
    bool loop;
    double played;
    float x;    // position.x
    float yaw;  // degrees
  };
  // Position 0 -> 2 over the first second, then 2 -> 2; yaw 0 -> 90 over 2 s.
  const Case cases[] = {
      {false, 0.0, 0.0f, 0.0f},  {false, 0.25, 0.5f, 11.25f}, {false, 1.0, 2.0f, 45.0f},
      {false, 1.5, 2.0f, 67.5f}, {false, 2.0, 2.0f, 90.0f},   {false, 7.0, 2.0f, 90.0f},
      {true, 2.5, 1.0f, 22.5f},  {true, 4.25, 0.5f, 11.25f},  {true, -1.0, 0.0f, 0.0f},
  };
  // Past its end, a clip that plays once stays on its last pose: 7.0 counts as 2.0. A looped one
  // wraps: 2.5 becomes 0.5, giving x = 1 and yaw 22.5. A negative time gives the start even when
  // looped and does not wrap back from the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " at " << c.played);
    MotionClip clip("swing", 2.0f, c.loop);
    clip.position("Arm", 0.0f, {0, 0, 0}).position("Arm", 1.0f, {2, 0, 0});
    // Uses the same target as the position keys, so both channels land in one track and
    // tracks()[0] holds them all.
    clip.euler("Arm", 0.0f, {0, 0, 0}).euler("Arm", 2.0f, {0, 90, 0});
    JointPose p;
    MotionClip::sample(clip.tracks()[0], static_cast<float>(clip.clip_time(c.played)), p);
    EXPECT_NEAR(p.position.x, c.x, 1e-4f);
    EXPECT_NEAR(yaw_of(p.rotation), c.yaw, 1e-2f);
    EXPECT_EQ(p.scale, glm::vec3(1.0f)) << "a channel without keys keeps its value";
  }
}

TEST(MotionClip, RotationTakesTheShortWayRound) {
  struct Case {
    float from, to, expect_mid;
  };
  // From 170 to -170 the short way is 20 degrees through 180, not 340 through 0. Likewise 10 to
  // 350 passes through 0.
  const Case cases[] = {{170, -170, 180}, {-170, 170, 180}, {10, 350, 0}, {0, 90, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    MotionClip clip("turn", 1.0f);
    clip.euler("", 0.0f, {0, c.from, 0}).euler("", 1.0f, {0, c.to, 0});
    JointPose p;
    MotionClip::sample(clip.tracks()[0], 0.5f, p);
    float mid = yaw_of(p.rotation);
    // Compares angles on a circle: -180 against an expected 180 differs by 360, which must count
    // as no difference.
    float diff = std::fmod(std::abs(mid - c.expect_mid), 360.0f);
    EXPECT_LT(std::min(diff, 360.0f - diff), 0.01f) << "midway yaw " << mid;
    // The same turn given as the opposite quaternion still goes the short way.
    MotionClip flipped("turn", 1.0f);
    flipped.rotation("", 0.0f, engine::euler_rotation({0, c.from, 0}))
        .rotation("", 1.0f, -engine::euler_rotation({0, c.to, 0}));
    JointPose q;
    MotionClip::sample(flipped.tracks()[0], 0.5f, q);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 means the
    // two results agree.
    EXPECT_NEAR(std::abs(glm::dot(p.rotation, q.rotation)), 1.0f, 1e-5f);
  }
}

TEST(MotionClip, BadKeysAreFaultsNamingClipTargetAndKey) {
  struct Case {
    const char* what;
    std::function<void(MotionClip&)> add;
    const char* message;
  };
  const Case cases[] = {
      {"time not increasing",
       [](MotionClip& c) { c.position("Arm", 0.5f, {}).position("Arm", 0.5f, {}); },
       "clip 'walk', target 'Arm', position key 1: time 0.5 does not come after 0.5"},
      {"time past the end", [](MotionClip& c) { c.scale("Leg", 3.0f, glm::vec3(1)); },
       "clip 'walk', target 'Leg', scale key 0: time 3 is outside the clip"},
      {"NaN value",
       [](MotionClip& c) {
         c.euler("Head", 0.0f, {NAN, 0, 0});
       },
       "clip 'walk', target 'Head', rotation key 0: value is not a finite number"},
      {"zero quaternion", [](MotionClip& c) { c.rotation("Head", 0.0f, glm::quat(0, 0, 0, 0)); },
       "rotation key 0: value is not a finite number"},
      {"NaN time", [](MotionClip& c) { c.position("Arm", NAN, {}); }, "time is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Length 1 and looped, so the key at time 3 shows that key times are not wrapped into the
    // clip; they must lie within it.
    MotionClip clip("walk", 1.0f, true);
    try {
      c.add(clip);
      ADD_FAILURE() << "accepted";
    } catch (const engine::Fault& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // The length has to be positive and finite, and the constructor itself enforces it.
  EXPECT_THROW(MotionClip("bad", 0.0f), engine::Fault);
  EXPECT_THROW(MotionClip("bad", INFINITY), engine::Fault);
}
