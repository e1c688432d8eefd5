#include "game/cameras/orbit_math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/cameras/blend.h"

namespace {

TEST(OrbitMath, ShortestSignedTurn) {
  struct Case {
    float from, to, turn;
  };
  for (Case c : std::initializer_list<Case>{
           {0, 270, -90},  // a target turned three quarters swings the short way
           {0, 90, 90},
           {350, 10, 20},
           {10, 350, -20},
           {0, 180, 180},  // a half turn stays positive
           {180, 0, 180},
           {720, 45, 45},  // accumulated winds do not matter
           {-450, 0, 90},
           {30, 30, 0},
       }) {
    EXPECT_NEAR(game::delta_angle(c.from, c.to), c.turn, 1e-3f) << c.from << " -> " << c.to;
  }
}

TEST(OrbitMath, HeadingOfAForwardDirection) {
  struct Case {
    glm::vec3 forward;
    float heading;
  };
  for (Case c : std::initializer_list<Case>{
           {{0, 0, 1}, 0},
           {{1, 0, 0}, 90},
           {{0, 0, -1}, 180},
           {{-1, 0, 0}, 270},
           {{1, 5, 1}, 45},  // tilt does not change the heading
       }) {
    EXPECT_NEAR(game::heading_of(c.forward), c.heading, 1e-3f);
  }
  // Straight up has no heading; it must still be a number.
  EXPECT_TRUE(std::isfinite(game::heading_of({0, 1, 0})));
}

TEST(OrbitMath, PlacementKeepsHeightAndPullsInWithTheVerticalAngle) {
  struct Case {
    float x, y;
    glm::vec3 expected;  // target at (1, 0, 2), distance 5, height 2
  };
  for (Case c : std::initializer_list<Case>{
           {0, 0, {1, 2, -3}},      // straight behind
           {90, 0, {-4, 2, 2}},     // yaw 90: behind is -X
           {0, 60, {1, 2, -0.5f}},  // at the limit the radius halves to 2.5
           {0, -60, {1, 2, -0.5f}},
           {180, 0, {1, 2, 7}},
       }) {
    glm::vec3 p = game::orbit_position({1, 0, 2}, c.x, c.y, 5.0f, 2.0f);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
  }
}

TEST(Blend, VectorSlerpTurnsTheDirectionAndBlendsTheLength) {
  glm::vec3 a{2, 0, 0}, b{0, 0, 4};
  glm::vec3 half = game::slerp_vector(a, b, 0.5f);
  EXPECT_NEAR(glm::length(half), 3.0f, 1e-4f);
  EXPECT_NEAR(half.x, half.z, 1e-4f) << "halfway round the quarter turn";
  EXPECT_EQ(game::slerp_vector(a, b, 1.0f), b) << "a whole step lands exactly";
  EXPECT_EQ(game::slerp_vector(a, b, 7.0f), b) << "the fraction is kept in 0 ... 1";
  EXPECT_EQ(game::slerp_vector(a, b, -1.0f), a);

  // Cases with no direction to turn stay finite.
  for (auto [from, to] : std::initializer_list<std::pair<glm::vec3, glm::vec3>>{
           {{0, 0, 0}, {0, 0, 4}}, {{1, 0, 0}, {-3, 0, 0}}, {{1, 1, 0}, {2, 2, 0}}}) {
    glm::vec3 r = game::slerp_vector(from, to, 0.5f);
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z));
  }
  glm::vec3 opposite = game::slerp_vector({1, 0, 0}, {-3, 0, 0}, 0.5f);
  EXPECT_NEAR(glm::length(opposite), 2.0f, 1e-4f);
  EXPECT_NEAR(opposite.x, 0.0f, 1e-4f) << "a half turn's middle is square to both";
}

TEST(Blend, RotationBlendTakesTheShortWay) {
  glm::quat a = glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0));
  glm::quat b = -glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));  // same turn, other sign
  glm::quat m = game::nlerp(a, b, 0.5f);
  EXPECT_NEAR(glm::degrees(glm::angle(m)), 20.0f, 0.1f);
  glm::quat end = game::nlerp(a, b, 3.0f);
  EXPECT_NEAR(std::abs(glm::dot(end, b)), 1.0f, 1e-6f);
}

}  // namespace
