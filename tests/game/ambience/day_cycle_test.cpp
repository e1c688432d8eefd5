/*
 * Checks the functions that turn a time of day, a fraction from 0 to 1, into sun brightness, sun
 * angles, the next time and the size of a fade step. Their inputs all come in as arguments, so no
 * scene is loaded. Zero divisors are tried too.
 */
#include "game/ambience/day_cycle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace game::day_cycle;

TEST(DayCycle, SunIntensityFadesInAtDawnAndOutAtDusk) {
  struct Case {
    float t, factor;
  };
  // Each ramp is 0.02 wide: at dawn (0.24 - 0.23) / 0.02 gives 0.5, and 0.73 to 0.75 mirrors it at
  // dusk.
  for (Case c : std::initializer_list<Case>{{0.0f, 0},
                                            {0.23f, 0},
                                            {0.24f, 0.5f},
                                            {0.25f, 1},
                                            {0.5f, 1},
                                            {0.73f, 1},
                                            {0.74f, 0.5f},
                                            {0.75f, 0},
                                            {0.9f, 0}}) {
    EXPECT_NEAR(sun_intensity_factor(c.t), c.factor, 1e-4f) << "t " << c.t;
  }
}

TEST(DayCycle, TimeAdvancesWrapsAndNeverTurnsIntoNotANumber) {
  EXPECT_NEAR(advance_time(0.0f, 1.0f, 120.0f, 1.0f), 1.0f / 120.0f, 1e-7f);
  EXPECT_NEAR(advance_time(0.5f, 1.0f, 120.0f, 2.0f), 0.5f + 2.0f / 120.0f, 1e-7f);
  // 0.999 + 1/120 is about 1.0073; the excess is dropped, so the result is exactly 0.
  EXPECT_EQ(advance_time(0.999f, 1.0f, 120.0f, 1.0f), 0.0f) << "wraps to the start, not past it";
  EXPECT_EQ(advance_time(0.4f, 1.0f, 120.0f, 0.0f), 0.4f) << "multiplier 0 freezes the day";
  // A day of no length, while running and while paused.
  EXPECT_EQ(advance_time(0.4f, 0.016f, 0.0f, 1.0f), 0.4f);
  EXPECT_EQ(advance_time(0.4f, 0.0f, 0.0f, 1.0f), 0.4f);
  EXPECT_TRUE(std::isfinite(fade_step(0.0f, 0.0f)));
  EXPECT_TRUE(std::isfinite(fade_step(0.016f, 0.0f)));
  EXPECT_NEAR(fade_step(1.0f, 100.0f), 0.01f, 1e-7f);
}

TEST(DayCycle, SunAnglesClimbWithTheDay) {
  EXPECT_EQ(sun_angles(0.25f), glm::vec3(0, 170, 0)) << "sunrise: level";
  EXPECT_EQ(sun_angles(0.5f), glm::vec3(90, 170, 0)) << "noon: straight down";
  EXPECT_TRUE(in_hold_window(0.3f));
  EXPECT_TRUE(in_hold_window(0.35f));
  // 0.36 has to lie outside the window: the controller's release jumps there and would otherwise
  // be held again.
  EXPECT_FALSE(in_hold_window(0.36f));
}

}  // namespace
