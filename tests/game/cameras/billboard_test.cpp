/*
 * Checks that a sign turns its forward axis away from the main camera, about the vertical only.
 * Each test places the camera, runs a frame and reads the sign's pose.
 */
#include "game/cameras/billboard.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Signs : SceneWorld {
  engine::Entity* cam = nullptr;
  engine::Entity* sign = nullptr;
  Signs() {
    load([&](engine::Scene& sc) {
      // This untagged camera is created first, so a script that took the first camera it found
      // would face the wrong way.
      sc.create("other camera").add<engine::Camera>();
      cam = &sc.create("Main Camera");
      cam->set_tag("MainCamera");
      cam->add<engine::Camera>();
      sign = &sc.create("sign");
      sign->set_position({0, 1, 0});
      sign->add<game::Billboard>();
    });
  }
};

TEST(Billboard, FacesAwayFromTheMainCameraAndStaysUpright) {
  struct Case {
    glm::vec3 camera;
    glm::vec3 forward;
  };
  // The height difference is dropped before the direction is normalized: from (-3, 4, 3) to the
  // sign at (0, 1, 0) is (3, -3, -3), which flattens to (3, 0, -3) and gives 0.7071 and -0.7071.
  for (Case c : std::initializer_list<Case>{{{0, 1, -5}, {0, 0, 1}},
                                            {{0, 30, -5}, {0, 0, 1}},  // from above: still upright
                                            {{5, 0, 0}, {-1, 0, 0}},
                                            {{-3, 4, 3}, {0.70710678f, 0, -0.70710678f}}}) {
    Signs w;
    w.cam->set_position(c.camera);
    w.frames(1);
    glm::vec3 f = w.sign->forward();
    EXPECT_NEAR(f.x, c.forward.x, 1e-5f);
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    EXPECT_NEAR(f.z, c.forward.z, 1e-5f);
    EXPECT_NEAR(w.sign->up().y, 1.0f, 1e-5f);
  }
}

TEST(Billboard, StraightAboveOrBelowItKeepsItsLastFacing) {
  Signs w;
  w.cam->set_position({5, 1, 0});
  w.frames(1);
  glm::quat facing = w.sign->rotation();
  // With the camera on the sign's vertical axis the flattened direction has no length, so there is
  // nothing to face.
  for (float y : {20.0f, -20.0f}) {
    w.cam->set_position({0, y, 0});
    w.frames(1);
    EXPECT_EQ(w.sign->rotation(), facing);
  }
}

TEST(Billboard, FollowsTheCameraMovedThisFrame) {
  // A camera script moving in the every-frame hook is seen the same frame.
  struct Mover : engine::Behaviour {
    void on_update() override { entity().set_position({-5, 1, 0}); }
  };
  Signs w;
  w.cam->add<Mover>();
  w.frames(1);
  EXPECT_NEAR(w.sign->forward().x, 1.0f, 1e-5f);
}

}  // namespace
