#include "game/shared/smoothing.h"

#include <gtest/gtest.h>

#include <cmath>

// The gap closes by rate × frame time, never past the target, and a fraction
// that cannot be worked out (NaN) moves nothing instead of spreading NaN.
TEST(Smoothing, FollowFractionLandsWithoutOvershootAndNaNMovesNothing) {
  struct Case {
    float rate, dt, fraction;
  };
  const Case cases[] = {{5, 0.1f, 0.5f}, {5, 1, 1},   {-5, 0.1f, 0},
                        {NAN, 0.1f, 0},  {5, NAN, 0}, {INFINITY, 0.1f, 1}};
  for (Case c : cases) {
    float f = game::follow_fraction(c.rate, c.dt);
    EXPECT_FLOAT_EQ(f, c.fraction) << c.rate << " " << c.dt;
    EXPECT_FLOAT_EQ(game::approach(2.0f, 4.0f, f), 2.0f + 2.0f * c.fraction);
  }
}
