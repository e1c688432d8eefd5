#include "game/cameras/orbit_camera_script.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/ui/rect.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Orbit : SceneWorld {
  engine::Entity* truck = nullptr;
  engine::Entity* cam = nullptr;
  game::CameraScript* script = nullptr;
  engine::Rect* area = nullptr;

  // with_area: the drag area is the left half of the screen.
  explicit Orbit(bool with_area = false, float truck_yaw = 0.0f) {
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      truck = &sc.create("truck");
      truck->set_euler({0, truck_yaw, 0});
      cam = &sc.create("camera");
      script = &cam->add<game::CameraScript>();
      script->target = *truck;
      if (with_area) {
        area = box(sc, root, "dragArea", {0, 0}, {960, 1080}).get<engine::Rect>();
        script->dragArea = *area;
      }
    });
  }
};

TEST(CameraScript, DragTurnsAtOnceAndTheViewFollowsSmoothly) {
  // Touch (per pixel) and mouse alike; the mouse's upward motion is positive.
  for (bool mouse : {false, true}) {
    Orbit w;
    if (mouse) {
      w.input.mouse_move({500, 500});
      w.frames(1);
      w.input.mouse_button(true);
      w.frames(1);
      w.input.mouse_move({600, 500});
    } else {
      w.input.touch_begin(1, {500, 500});
      w.frames(1);
      w.input.touch_move(1, {600, 500});
    }
    w.frames(1);
    EXPECT_FLOAT_EQ(w.script->targetRotationX, 100.0f) << "mouse " << mouse;
    EXPECT_EQ(w.script->noDragTimer, 0.0f);
    float f = 5.0f / 60.0f;
    EXPECT_NEAR(w.script->currentRotationX, 100.0f * f, 1e-3f);
    w.frames(1);  // held still: no motion, the view keeps closing the gap
    EXPECT_NEAR(w.script->currentRotationX, 100.0f * f + (100.0f - 100.0f * f) * f, 1e-3f);
  }
}

TEST(CameraScript, SwingsBackBehindTheTargetAfterHalfASecond) {
  Orbit w;
  w.input.touch_begin(1, {500, 500});
  w.frames(1);
  w.input.touch_move(1, {600, 500});
  w.frames(1);
  w.input.touch_end(1);
  w.frames(1);  // the lift itself is no drag and no pause
  EXPECT_EQ(w.script->noDragTimer, 0.0f);
  w.frames(29);  // just under 0.5 s: no swing yet
  EXPECT_FLOAT_EQ(w.script->targetRotationX, 100.0f);
  w.frames(3);
  EXPECT_LT(w.script->targetRotationX, 100.0f);
  EXPECT_GT(w.script->targetRotationY, 0.0f) << "the vertical angle heads for 10";
  w.frames(600);
  EXPECT_NEAR(w.script->currentRotationX, 0.0f, 0.01f);
  EXPECT_NEAR(w.script->currentRotationY, 10.0f, 0.01f);
  // Settled: behind the truck (which faces +Z) at the radius scaled by cos 10.
  glm::vec3 p = w.cam->position();
  EXPECT_NEAR(p.y, 2.0f, 1e-4f);
  EXPECT_NEAR(p.z, -5.0f * std::cos(glm::radians(10.0f)), 1e-3f);
  EXPECT_NEAR(glm::dot(w.cam->forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-4f) << "a level view";
}

TEST(CameraScript, VerticalDragStopsAtTheLimitsWhereTheRadiusHalves) {
  struct Case {
    float dy, limit;
  };
  for (Case c : std::initializer_list<Case>{{-1000, 60}, {1000, -60}}) {
    Orbit w;
    w.input.touch_begin(1, {500, 540});
    w.frames(1);
    w.input.touch_move(1, {500, 540 + c.dy});
    w.frames(1);
    EXPECT_EQ(w.script->targetRotationY, c.limit);
    w.frames(300);  // the finger rests: no swing back, the view catches up
    EXPECT_NEAR(w.script->currentRotationY, c.limit, 1e-3f);
    glm::vec3 p = w.cam->position();
    EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 2.5f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  }
}

TEST(CameraScript, AFingerOutsideTheDragAreaFreezesTheView) {
  Orbit w(/*with_area=*/true);
  w.input.touch_begin(1, {1500, 500});  // on a pedal, say
  w.frames(1);
  w.input.touch_move(1, {1600, 500});
  w.frames(1);
  EXPECT_EQ(w.script->targetRotationX, 0.0f) << "the drag does not count";
  float timer = w.script->noDragTimer;

  // A second finger dragging inside the area turns nothing: only the first counts.
  w.input.touch_begin(2, {300, 500});
  w.frames(1);
  w.input.touch_move(2, {400, 500});
  w.frames(1);
  EXPECT_EQ(w.script->targetRotationX, 0.0f);
  EXPECT_EQ(w.script->noDragTimer, timer) << "the timer keeps its value";
  w.input.touch_end(2);
  w.input.touch_end(1);
  w.frames(2);

  // Past the threshold, the swing back keeps moving the target angles while the
  // current ones hold still; they catch up once the finger lifts.
  w.input.touch_begin(1, {300, 500});
  w.frames(1);
  w.input.touch_move(1, {400, 500});
  w.frames(1);
  w.input.touch_end(1);
  w.frames(60);
  ASSERT_GT(w.script->noDragTimer, 0.5f);
  w.input.touch_begin(3, {1500, 500});
  w.frames(1);
  float current = w.script->currentRotationX, target = w.script->targetRotationX;
  w.frames(10);
  EXPECT_EQ(w.script->currentRotationX, current);
  EXPECT_LT(w.script->targetRotationX, target);
  w.input.touch_end(3);
  w.frames(2);
  EXPECT_LT(w.script->currentRotationX, current);
}

TEST(CameraScript, AFingerRestingInsideNeitherResetsNorAdvancesTheTimer) {
  Orbit w(/*with_area=*/true);
  w.frames(12);  // 0.2 s without input
  float timer = w.script->noDragTimer;
  w.input.touch_begin(1, {300, 500});
  w.frames(120);
  EXPECT_EQ(w.script->noDragTimer, timer);
  EXPECT_EQ(w.script->targetRotationX, 0.0f) << "no swing back while it rests";
}

TEST(CameraScript, ATurnedTargetIsFollowedTheShortWay) {
  Orbit w(false, 270.0f);
  w.frames(32);  // past the threshold
  EXPECT_LT(w.script->targetRotationX, 0.0f) << "toward -90, not +270";
  w.frames(600);
  EXPECT_NEAR(w.script->currentRotationX, -90.0f, 0.01f);
  EXPECT_NEAR(w.cam->position().x, 5.0f * std::cos(glm::radians(10.0f)), 1e-3f)
      << "behind a truck facing -X";
}

TEST(CameraScript, WithoutATargetTheCameraStaysAndEachFrameReportsIt) {
  Orbit w;
  w.script->target = nullptr;
  w.cam->set_position({1, 2, 3});
  w.frames(3);
  EXPECT_EQ(w.cam->position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(w.log().lines().size(), 3u);
}

TEST(CameraScript, PinchChangesTheRadiusWithinItsLimits) {
  struct Case {
    float spread_to;  // fingers start 200 apart
    float distance;
  };
  // 0.1 per pixel of spacing: spreading 20 comes 2 closer, closing 20 goes 2 out.
  for (Case c : std::initializer_list<Case>{{220, 3}, {180, 7}, {400, 2}, {0, 10}}) {
    Orbit w;
    w.input.touch_begin(1, {400, 500});
    w.input.touch_begin(2, {600, 500});
    w.frames(1);
    float half = c.spread_to / 2;
    w.input.touch_move(1, {500 - half, 500});
    w.input.touch_move(2, {500 + half, 500});
    w.frames(1);
    EXPECT_NEAR(w.script->distance, c.distance, 1e-3f) << c.spread_to;
    EXPECT_EQ(w.script->targetRotationX, 0.0f) << "a pinch does not also turn";
  }
}

TEST(CameraScript, ObstaclesOnTheChosenLayersPullTheCameraIn) {
  for (bool masked : {false, true}) {
    Orbit w;
    engine::Entity& wall = w.rt.scene().create("wall");
    wall.set_position({0, 2, -3});
    wall.add<engine::BoxCollider>(glm::vec3(4, 4, 1));
    if (masked) w.script->occlusionLayers = engine::Layers::bit(engine::Layers::kDefault);
    w.frames(1);
    // Facing +Z, the camera sits 5 behind; the wall's near face is 2.5 behind.
    EXPECT_NEAR(w.cam->position().z, masked ? -2.5f + 0.2f : -5.0f, 1e-3f) << masked;
    EXPECT_NEAR(w.cam->position().y, 2.0f, 1e-5f);
  }
}

}  // namespace
