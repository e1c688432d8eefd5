#include "game/cameras/turntable_camera_script.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Turntable : SceneWorld {
  engine::Entity* stand = nullptr;
  game::camerascript* script = nullptr;
  glm::vec2 finger{500, 500};
  Turntable() {
    load_ui([&](engine::Scene& sc, engine::Entity&) {
      stand = &sc.create("stand");
      script = &stand->add<game::camerascript>();
    });
  }
  // Its turn about its own up axis, degrees.
  float yaw() const { return glm::degrees(glm::eulerAngles(stand->local_rotation()).y); }
  float frame_turn() {
    glm::quat before = stand->local_rotation();
    frames(1);
    glm::quat step = glm::inverse(before) * stand->local_rotation();
    float deg = glm::degrees(glm::angle(step));
    if (deg > 180) deg -= 360;
    return glm::axis(step).y < 0 ? -deg : deg;
  }
  void press() {
    input.touch_begin(1, finger);
    frames(1);
  }
  float move(float dx) {
    finger.x += dx;
    input.touch_move(1, finger);
    return frame_turn();
  }
  float lift() {
    input.touch_end(1);
    return frame_turn();
  }
};

TEST(camerascript, DragSpinsAboutTwiceTheMotionThenIdlesTheSameWay) {
  struct Case {
    float motion, drag_turn, idle_turn;
    int direction;
  };
  for (Case c : std::initializer_list<Case>{{5, 10, 0.1f, 1}, {-3, -6, -0.1f, -1}}) {
    Turntable w;
    w.press();
    EXPECT_NEAR(w.move(c.motion), c.motion, 1e-3f) << "the first held frame: no last motion yet";
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(w.move(c.motion), c.drag_turn, 1e-3f);
    EXPECT_EQ(w.script->i_direction, c.direction);
    // Let go while moving: a slow spin the last way, until the next press.
    EXPECT_NEAR(w.lift(), c.idle_turn, 1e-3f);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(w.frame_turn(), c.idle_turn, 1e-3f);
    EXPECT_EQ(w.script->f_difX, 0.1f);
    w.input.touch_begin(1, w.finger);
    EXPECT_NEAR(w.frame_turn(), 0.0f, 1e-4f) << "a press stops it";
    EXPECT_EQ(w.script->f_difX, 0.0f);
  }
}

TEST(camerascript, StillSinceTheStartMeansNoSpin) {
  Turntable w;
  EXPECT_EQ(w.script->f_difX, 0.5f) << "its field default, until it starts";
  w.frames(60);
  EXPECT_EQ(w.script->f_difX, 0.0f);
  EXPECT_NEAR(w.yaw(), 0.0f, 1e-5f);
}

TEST(camerascript, ARestBeforeReleaseLeavesNoSpinAndTheLastMotionCarriesToTheNextPress) {
  Turntable w;
  w.press();
  w.move(5);
  w.move(5);
  // Held still for two frames: the first turns back the stored motion once, the second nothing.
  EXPECT_NEAR(w.move(0), 5.0f, 1e-3f);
  EXPECT_NEAR(w.move(0), 0.0f, 1e-4f);
  EXPECT_NEAR(w.lift(), 0.0f, 1e-4f);
  EXPECT_NEAR(w.frame_turn(), 0.0f, 1e-4f) << "no idle spin";

  // A drag that ends moving, then a new press held still: one +5 turn on its
  // first held frame, since the press does not clear the last motion.
  w.press();
  w.move(5);
  w.input.touch_end(1);
  w.frames(1);
  w.press();
  EXPECT_NEAR(w.move(0), 5.0f, 1e-3f);
}

}  // namespace
