/*
 * Checks a chase camera that takes on its target's rotation and, when something blocks the line
 * from a second look point, moves to just in front of the obstacle. Both moves cover a share of
 * the gap equal to three times the frame time, at most 1. The scene puts a wall between the look
 * point and the camera.
 */
#include "game/cameras/camera_transform_single.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Chase : SceneWorld {
  engine::Entity *truck = nullptr, *look = nullptr, *cam = nullptr, *wall = nullptr;
  game::CameraTransformSingle* script = nullptr;
  Chase() {
    load([&](engine::Scene& sc) {
      truck = &sc.create("truck");
      truck->set_euler({0, 90, 0});
      look = &sc.create("look from");
      look->set_position({0, 2, 0});
      cam = &sc.create("camera");
      cam->set_position({0, 2, -10});
      wall = &sc.create("wall");
      wall->set_position({0, 2, -5});
      wall->add<engine::BoxCollider>(glm::vec3(4, 4, 2));
      script = &cam->add<game::CameraTransformSingle>();
      script->target = *truck;
      script->target2 = *look;
      script->collisionMask = engine::Layers::bit(engine::Layers::kDefault);
    });
  }
};

TEST(CameraTransformSingle, ALongFrameSnapsInFrontOfTheObstacleAndToTheFacing) {
  // 1/3 s gives a share of exactly 1; 0.5 s would give 1.5 and is held at 1, so it does not
  // overshoot.
  for (double dt : {1.0 / 3.0, 0.5}) {
    Chase w;
    w.frames(1, dt);
    // The wall's near face is at z = -4, its normal toward the look point.
    glm::vec3 p = w.cam->position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, -4.0f + 0.2f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(w.cam->rotation(), w.truck->rotation())), 1.0f, 1e-5f);
  }
}

TEST(CameraTransformSingle, ShortFramesCloseAShareOfTheGap) {
  Chase w;
  w.frames(1, 0.1);  // a share of 0.3
  glm::vec3 p = w.cam->position();
  EXPECT_LT(p.z, -3.8f);
  EXPECT_GT(p.z, -10.0f);
  float turned = glm::degrees(glm::angle(w.cam->rotation()));
  // A normalized straight blend of the two rotations, 0.3 of the way to a quarter turn.
  float h = glm::radians(45.0f);
  // With h = 45 degrees this comes to about 26.2, a little less than the 27 that a turn at
  // constant speed would give.
  float expected = glm::degrees(2 * std::atan2(0.3f * std::sin(h), 0.7f + 0.3f * std::cos(h)));
  EXPECT_NEAR(turned, expected, 0.01f);
}

TEST(CameraTransformSingle, NothingInTheWayOnlyTakesTheFacing) {
  Chase w;
  w.wall->set_shown(false);
  // Ten frames at a share of 0.05 leave 0.95^10, about 0.6 of the quarter turn, so some 36 degrees
  // are done.
  w.frames(10);
  EXPECT_EQ(w.cam->position(), glm::vec3(0, 2, -10));
  EXPECT_GT(glm::degrees(glm::angle(w.cam->rotation())), 30.0f);
}

TEST(CameraTransformSingle, EitherTargetMissingDoesNothingAtAll) {
  for (int missing : {1, 2}) {
    Chase w;
    (missing == 1 ? w.script->target : w.script->target2) = nullptr;
    // Frames this long would snap the camera all the way, so an unchanged pose means the step was
    // skipped.
    w.frames(5, 0.5);
    EXPECT_EQ(w.cam->position(), glm::vec3(0, 2, -10));
    EXPECT_EQ(w.cam->rotation(), glm::quat(1, 0, 0, 0)) << "not even the facing";
    EXPECT_TRUE(w.log().lines().empty());
  }
}

}  // namespace
