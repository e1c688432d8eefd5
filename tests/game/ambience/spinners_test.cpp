/*
 * Checks components that turn their entity a little each frame, by comparing its local rotation
 * after a known number of frames with one worked out by hand. Some turn by a fixed step per frame
 * and others by a speed times the frame time, so the tests choose both the frame count and the
 * frame length.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/ambience/rotate.h"
#include "game/ambience/shadow.h"
#include "game/ambience/wheel_rotator.h"
#include "game/cameras/camera_rotator.h"
#include "game/cameras/gr_cam_rotate.h"
#include "tests/support/test_world.h"

using testing_support::TestWorld;

namespace {

glm::quat turn(float deg, glm::vec3 axis) { return glm::angleAxis(glm::radians(deg), axis); }

// q and -q are the same rotation, hence the absolute value: a turn of -1800 degrees comes out as w
// = -1, yet equals no turn.
void expect_same(glm::quat a, glm::quat b) {
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f)
      << "angle apart " << glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

const glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

TEST(Spinners, PerFrameStepsFollowTheFrameRate) {
  // Fixed steps per frame: a second at 30 frames turns half as far as at 60.
  struct Case {
    int fps;
    float rotate_deg;  // Rotate, about X
    float grcam_deg;   // GRCamRotate, about Y
  };
  // Per frame this is -60 degrees for Rotate and 0.3 for GRCamRotate: 30 * 0.3 = 9 and 60 * 0.3 =
  // 18.
  for (Case c : std::initializer_list<Case>{{30, -1800, 9}, {60, -3600, 18}}) {
    TestWorld w;
    engine::Entity *fan = nullptr, *pivot = nullptr;
    w.load([&](engine::Scene& sc) {
      fan = &sc.create("fan");
      fan->add<game::Rotate>();
      pivot = &sc.create("pivot");
      pivot->add<game::GRCamRotate>();
    });
    w.frames(c.fps, 1.0 / c.fps);
    expect_same(fan->local_rotation(), turn(c.rotate_deg, kX));
    expect_same(pivot->local_rotation(), turn(c.grcam_deg, kY));
  }
}

TEST(Spinners, SteadyRatesTurnByRateTimesFrameTime) {
  TestWorld w;
  engine::Entity *pivot = nullptr, *still = nullptr;
  w.load([&](engine::Scene& sc) {
    pivot = &sc.create("pivot");
    pivot->add<game::camerarotator>().speed = 45;
    still = &sc.create("still");
    still->add<game::camerarotator>();  // speed 0 by default
  });
  w.frames(60, 1.0 / 30);  // two seconds
  expect_same(pivot->local_rotation(), turn(90, kY));
  expect_same(still->local_rotation(), glm::quat(1, 0, 0, 0));
}

TEST(Spinners, WheelTurnsAboutEachChosenOwnAxisInOrder) {
  struct Case {
    bool x, y, z;
    glm::quat expected;  // one frame of 0.25 s at 60 degrees per second
  };
  glm::quat rx = turn(15, kX), ry = turn(15, kY), rz = turn(15, kZ);
  // Each later factor turns about the axes as the earlier ones left them. Swapping two 15 degree
  // turns shifts the result by about 4 degrees, so a wrong order fails.
  for (Case c : std::initializer_list<Case>{{false, false, false, glm::quat(1, 0, 0, 0)},
                                            {true, false, false, rx},
                                            {false, true, true, ry * rz},
                                            {true, true, true, rx * ry * rz}}) {
    TestWorld w;
    engine::Entity* wheel = nullptr;
    w.load([&](engine::Scene& sc) {
      wheel = &sc.create("wheel");
      wheel->set_local_rotation(turn(90, kY));  // turns are about its own axes
      auto& s = wheel->add<game::wheelrotator>();
      s.speed = 60;
      s.x = c.x, s.y = c.y, s.z = c.z;
      sc.create("blob").add<game::shadow>();
    });
    // A single frame keeps the expected product simple; more frames would repeat the x, y, z
    // sequence, which is not the same as one larger turn about each axis.
    w.frames(1, 0.25);
    expect_same(wheel->local_rotation(), turn(90, kY) * c.expected);
  }
}

}  // namespace
