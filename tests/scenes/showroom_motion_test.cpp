/*
 * Checks the two showroom stands by comparing their rotations over counted frames: the trucks'
 * turns only after a drag, the hoods' by itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "scenes/main_menu/showroom_motion.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// Signed turn from a to b in degrees, from where each sends the +z axis. The difference is not
// wrapped, so the headings must not straddle 180.
float yaw_between(glm::quat a, glm::quat b) {
  glm::vec3 fa = a * glm::vec3(0, 0, 1), fb = b * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(fb.x, fb.z) - std::atan2(fa.x, fa.z));
}

TEST(ShowroomMotion, ADragSpinsTheTurntableAndTheHoodStandTurnsByItself) {
  SemiWorld w;
  w.open("MainMenu");
  w.frames(2);
  engine::Entity& trucks = w.get("Trucks");
  engine::Entity& hoods = w.get("Hoods");
  glm::quat t0 = trucks.local_rotation(), h0 = hoods.local_rotation();
  w.seconds(1);
  EXPECT_NEAR(yaw_between(t0, trucks.local_rotation()), 0.0f, 1e-3f) << "still until dragged";
  EXPECT_NEAR(yaw_between(h0, hoods.local_rotation()), scenes::kHoodStandSpeed, 0.5f);

  // A finger dragged to the right over the truck turns the stand that way,
  // and it keeps turning slowly once let go.
  auto& input = w.rt.service<engine::Input>();
  glm::vec2 p{600, 600};
  input.touch_begin(1, p);
  w.frames(1);
  // Ten moves of 4 pixels, one per frame: 40 pixels must turn the stand over 50 degrees.
  for (int i = 0; i < 10; ++i) {
    p.x += 4;
    input.touch_move(1, p);
    w.frames(1);
  }
  input.touch_end(1);
  w.frames(1);
  // Taken after the release, so the 6 degrees below exclude the drag.
  glm::quat released = trucks.local_rotation();
  EXPECT_GT(yaw_between(t0, released), 50.0f);
  w.frames(60);
  EXPECT_NEAR(yaw_between(released, trucks.local_rotation()), 6.0f, 0.05f) << "0.1 a frame";
}

}  // namespace
