/*
 * Checks how an animation controller picks states, blends poses and keeps time, and how a
 * single-clip player starts, holds and restarts. The tests put a small rig in a fresh TestWorld,
 * give it clips that move one child to known heights, step frames at 1/60 s and read the state or
 * pose back. The child's height therefore tells which clip is showing and how far into it play has
 * come. A flag set between steps is acted on in the next frame stepped, so the order of set_flag
 * and frames matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "tests/support/test_world.h"

using engine::AnimController;
using engine::ClipPlayer;
using engine::Entity;
using engine::MotionClip;
using testing_support::TestWorld;

namespace {

// A clip that holds the arm at height y (and slides it from y0 to y1 over its length).
engine::MotionClipPtr slide(const std::string& name, float y0, float y1, float length = 1.0f,
                            bool loop = false) {
  auto c = std::make_shared<MotionClip>(name, length, loop);
  // Two keys, one at time 0 and one at the clip's end: halfway through a 0 to 10 slide the arm is
  // at 5. Equal heights give a constant pose, which serves as a marker for the state that plays
  // it.
  c->position("Arm", 0.0f, {0, y0, 0}).position("Arm", length, {0, y1, 0});
  return c;
}

// Plain pointers to things the scene created. They are good only as long as that scene, so each
// test fills a Rig of its own from the world it has just loaded.
struct Rig {
  Entity* root = nullptr;
  Entity* arm = nullptr;
  AnimController* anim = nullptr;
};

// The controller sits on the root and the clips name "Arm", which has to be found below it. Call
// this before adding states, inside the scene's build function.
Rig build_rig(engine::Scene& sc) {
  Rig r;
  r.root = &sc.create("Rig");
  r.arm = &sc.create("Arm", r.root);
  r.anim = &r.root->add<AnimController>();
  return r;
}

float arm_y(const Rig& r) { return r.arm->local_position().y; }

}  // namespace

TEST(AnimController, FlagsDriveTransitionsInTheOrderTheyWereAdded) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, bool>> flags;
    const char* state;
  };
  // Idle -> Walk on "walk"; Idle -> Talk on "talk" (added second); any -> Salute on "salute".
  const Case cases[] = {
      {"nothing set", {}, "Idle"},
      {"walk", {{"walk", true}}, "Walk"},
      {"talk", {{"talk", true}}, "Talk"},
      {"both: the first added wins", {{"talk", true}, {"walk", true}}, "Walk"},
      {"any state wins when added first", {{"walk", true}, {"salute", true}}, "Salute"},
      {"a transition whose flag wants false", {{"rest", true}, {"rest", false}}, "Rest"},
  };
  // A new world for each case, so flags and state left by one row cannot decide the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld w;
    Rig r;
    w.load([&](engine::Scene& sc) {
      r = build_rig(sc);
      // Salute's any-state transition is added before the others, which is why it beats Walk when
      // both flags are set. The "rest" flag has to start true: its transition wants false and
      // would otherwise leave Idle before the case sets anything.
      r.anim->add_state("Idle", slide("idle", 0, 0))
          .add_state("Walk", slide("walk", 1, 1))
          .add_state("Talk", slide("talk", 2, 2))
          .add_state("Salute", slide("salute", 3, 3))
          .add_state("Rest", slide("rest", 4, 4))
          .add_flag("rest", true)
          .add_transition_from_any("Salute", "salute", true, 0.0f)
          .add_transition("Idle", "Walk", "walk", true, 0.0f)
          .add_transition("Idle", "Talk", "talk", true, 0.0f)
          .add_transition("Idle", "Rest", "rest", false, 0.0f);
    });
    // No entry state is named, so the first one added, Idle, is where the controller begins.
    w.frames(2);
    EXPECT_EQ(r.anim->state(), "Idle");
    // The flags are set back to back with no frame between, so only the last value counts: "rest"
    // going true and then false ends as false and fires its transition.
    for (auto& [name, value] : c.flags) r.anim->set_flag(name, value);
    w.frames(1);
    EXPECT_EQ(r.anim->state(), c.state);
    w.frames(1);
    EXPECT_EQ(r.anim->state(), c.state) << "a state holds while its flags do";
  }
}

TEST(AnimController, AnyStateTransitionsLeaveEveryStateButTheirOwnAndRestartTheClip) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    // With "walk" false from the start, the any-state transition's condition already holds while
    // Idle is playing. It must not fire there, or Idle would begin again every frame.
    r.anim->add_state("Idle", slide("idle", 0, 0))
        .add_state("Walk", slide("walk", 0, 10, 1.0f))
        .add_transition("Idle", "Walk", "walk", true, 0.0f)
        .add_transition_from_any("Idle", "walk", false, 0.0f);
  });
  w.frames(3);
  r.anim->set_flag("walk", true);
  w.frames(1);
  EXPECT_EQ(r.anim->state(), "Walk");
  EXPECT_FLOAT_EQ(arm_y(r), 0.0f) << "entered this frame: the clip's start";
  // 30 frames are 0.5 s, half of the one-second slide from 0 to 10, hence 5.
  w.frames(30);
  EXPECT_NEAR(arm_y(r), 5.0f, 1e-3f) << "half a second in";
  EXPECT_NEAR(r.anim->state_time(), 0.5, 1e-9);
  r.anim->set_flag("walk", false);
  w.frames(1);
  EXPECT_EQ(r.anim->state(), "Idle");
  w.frames(10);
  EXPECT_EQ(r.anim->state(), "Idle") << "the any-state transition does not re-enter Idle";
  // The state's own clock shows what its name cannot: re-entering Idle would keep setting this
  // back to 0 instead of letting it reach 10 frames.
  EXPECT_NEAR(r.anim->state_time(), 10 / 60.0, 1e-9);
  r.anim->set_flag("walk", true);
  // One frame to enter Walk at time 0, then 30 to play half a second of it.
  w.frames(31);
  EXPECT_NEAR(arm_y(r), 5.0f, 1e-3f) << "the walk started again from its beginning";
}

TEST(AnimController, BlendMovesFromThePoseItStoodInToTheNewClipOverTheBlendTime) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    auto up = std::make_shared<MotionClip>("up", 1.0f);
    // A single key for each property makes a fixed pose, so any height between 0 and 2 can only
    // come from the blend.
    up->position("Arm", 0.0f, {0, 2, 0}).euler("Arm", 0.0f, {0, 0, 90});
    r.anim->add_state("Down", slide("down", 0, 0))
        .add_state("Up", up)
        .add_transition("Down", "Up", "open", true, 0.5f);
  });
  w.frames(2);
  r.anim->set_flag("open", true);
  struct Step {
    int frames;
    float y;
    float roll;
  };
  // At 60 frames a second: the frame of the transition shows the old pose.
  const Step steps[] = {{1, 0.0f, 0.0f}, {15, 1.0f, 45.0f}, {15, 2.0f, 90.0f}, {20, 2.0f, 90.0f}};
  // The frame counts add up. After the transition's frame, 15 frames are 0.25 s of the 0.5 s
  // blend, giving half of 2 and half of 90 degrees; 15 more finish it, and the last 20 show that
  // the pose then holds.
  for (const Step& s : steps) {
    w.frames(s.frames);
    SCOPED_TRACE(r.anim->state_time());
    EXPECT_NEAR(arm_y(r), s.y, 1e-3f);
    // The angle of the whole rotation equals the roll here, because the clip turns the arm about
    // one axis only.
    EXPECT_NEAR(glm::degrees(glm::angle(r.arm->local_rotation())), s.roll, 0.05f);
  }
  EXPECT_FALSE(r.anim->blending());
}

TEST(AnimController, UnknownFlagIsLoggedOnceAndIgnored) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    r.anim->add_state("Idle", slide("idle", 0, 0)).add_flag("walk");
  });
  for (int i = 0; i < 5; ++i) {
    // Flag names are case-sensitive: "walk" exists and "Walk" does not. Setting the wrong one
    // every frame must neither fill the log nor touch the right one.
    r.anim->set_flag("Walk", true);
    EXPECT_FALSE(r.anim->flag("Walk"));
    w.frames(1);
  }
  int lines = 0;
  for (auto& l : w.log().lines())
    if (l.find("has no flag 'Walk'") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(w.log().contains("animation controller on 'Rig' has no flag 'Walk'"));
  EXPECT_FALSE(r.anim->flag("walk"));
  r.anim->set_flag("walk", true);
  EXPECT_TRUE(r.anim->flag("walk"));
}

TEST(AnimController, GameTimeDrivesIt) {
  struct Case {
    double scale;
    int frames;
    float y;  // the arm slides 0 -> 10 over 10 s
  };
  // Frames / 60 * scale gives the seconds played, and the arm climbs 1 per second: 120 frames at
  // 0.5 are 1 s and reach 1, while 600 frames at 0.01 are 0.1 s and reach 0.1.
  const Case cases[] = {{1.0, 60, 1.0f}, {0.0, 600, 0.0f}, {0.01, 600, 0.1f}, {0.5, 120, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    TestWorld w;
    Rig r;
    w.load([&](engine::Scene& sc) {
      r = build_rig(sc);
      r.anim->add_state("Slide", slide("slide", 0, 10, 10.0f))
          .add_state("Other", slide("other", -5, -5))
          .add_transition("Slide", "Other", "go", true, 0.0f);
    });
    // The entry frame shows time 0 and is spent before the scale changes, so the frames counted
    // afterwards are all playing time.
    w.frames(1);  // the entry state's start
    w.rt.clock().set_time_scale(c.scale);
    w.frames(c.frames);
    EXPECT_NEAR(arm_y(r), c.y, 1e-3f);
    r.anim->set_flag("go", true);
    w.frames(1);
    EXPECT_EQ(r.anim->state(), c.scale == 0.0 ? "Slide" : "Other")
        << "at time scale 0 not even a transition moves it";
  }
}

TEST(AnimController, HiddenItStandsStillAndResumesWhereItWas) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    r.anim->add_state("Slide", slide("slide", 0, 10, 10.0f));
  });
  // One entry frame plus 60 of play: one second of a ten-second slide to 10.
  w.frames(61);
  EXPECT_NEAR(arm_y(r), 1.0f, 1e-3f);
  r.root->set_shown(false);
  w.frames(120);
  EXPECT_NEAR(arm_y(r), 1.0f, 1e-3f);
  r.root->set_shown(true);
  // All 60 frames count as play, so showing the rig again costs no extra entry frame and does not
  // restart the state.
  w.frames(60);
  EXPECT_NEAR(arm_y(r), 2.0f, 1e-3f) << "two seconds of play, not four";
}

TEST(AnimController, BuildingMistakesAreFaults) {
  TestWorld w;
  w.load([&](engine::Scene& sc) {
    Rig r = build_rig(sc);
    r.anim->add_state("Idle", slide("idle", 0, 0));
    EXPECT_THROW(r.anim->add_state("Idle", slide("again", 0, 0)), engine::Fault);
    // The refused call must leave no state behind, since the next two checks use Walk as a state
    // that does not exist.
    EXPECT_THROW(r.anim->add_state("Walk", nullptr), engine::Fault);
    EXPECT_THROW(r.anim->add_transition("Idle", "Walk", "walk", true), engine::Fault);
    EXPECT_THROW(r.anim->set_entry("Walk"), engine::Fault);
  });
}

TEST(AnimController, APartItsClipMovesThatIsNotThereIsLoggedAndSkipped) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    auto c = std::make_shared<MotionClip>("wave", 1.0f);
    // The missing part is keyed before the real one, so the test also shows that skipping it does
    // not stop the keys that follow.
    c->position("Hand", 0.0f, {1, 1, 1}).position("Arm", 0.0f, {0, 3, 0});
    r.anim->add_state("Wave", c);
  });
  w.frames(2);
  EXPECT_TRUE(w.log().contains("clip 'wave' moves 'Hand', which is not below it"));
  EXPECT_FLOAT_EQ(arm_y(r), 3.0f);
}

TEST(ClipPlayer, PlaysFromItsStartEachTimeItIsEnabled) {
  TestWorld w;
  Rig r;
  ClipPlayer* door = nullptr;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    // 7 lies outside the clip's range of 0 to 6, so finding it later proves the player has written
    // nothing yet.
    r.arm->set_local_position({0, 7, 0});
    door = &r.root->add<ClipPlayer>(slide("open", 0, 6, 1.0f));
  });
  w.frames(30);
  EXPECT_FLOAT_EQ(arm_y(r), 7.0f) << "disabled until something enables it";
  // The second round starts with the arm held at 6 and the player disabled. Only a real restart
  // brings it back to 0 on the first frame.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    door->set_enabled(true);
    w.frames(1);
    EXPECT_FLOAT_EQ(arm_y(r), 0.0f);
    w.frames(30);
    EXPECT_NEAR(arm_y(r), 3.0f, 1e-3f);
    EXPECT_TRUE(door->playing());
    w.frames(60);
    EXPECT_NEAR(arm_y(r), 6.0f, 1e-4f) << "held at the end";
    EXPECT_FALSE(door->playing());
    door->set_enabled(true);  // already enabled: goes on holding
    w.frames(1);
    EXPECT_NEAR(arm_y(r), 6.0f, 1e-4f);
    door->set_enabled(false);
  }
}

TEST(Animation, RunsAfterRoutinesAndBeforeLateFrameHooks) {
  // A script sets the flag in its every-frame hook; its late hook sees the
  // new state and pose in the same frame.
  struct Driver : engine::Behaviour {
    AnimController* anim = nullptr;
    Entity* arm = nullptr;
    int frame = 0;
    std::string late_state;
    // No clip here puts the arm at -1, so a late hook that never ran cannot pass for one that saw
    // a pose.
    float late_y = -1;
    void on_update() override {
      // Counts its own calls, so the flag goes up during the third frame stepped. Had the
      // controller run before this hook, the late hook would still see Down in that frame.
      if (++frame == 3) anim->set_flag("up", true);
    }
    void on_late_update() override {
      late_state = anim->state();
      late_y = arm->local_position().y;
    }
  };
  TestWorld w;
  Rig r;
  Driver* d = nullptr;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    r.anim->add_state("Down", slide("down", 0, 0))
        .add_state("Up", slide("up", 5, 5))
        .add_transition("Down", "Up", "up", true, 0.0f);
    d = &r.root->add<Driver>();
    // Filled in while the scene is being built, before any frame runs the hooks that use these
    // pointers.
    d->anim = r.anim;
    d->arm = r.arm;
  });
  w.frames(2);
  EXPECT_EQ(d->late_state, "Down");
  w.frames(1);
  EXPECT_EQ(d->late_state, "Up");
  EXPECT_FLOAT_EQ(d->late_y, 5.0f);
}

TEST(AnimController, ATravellingStateCarriesTheEntityAlongItsFacing) {
  TestWorld w;
  Rig r;
  w.load([&](engine::Scene& sc) {
    r = build_rig(sc);
    // Travel is given in the entity's own space, so a 90 degree yaw turns the +Z travel below into
    // movement along +X.
    r.root->set_local_euler({0, 90, 0});  // facing +X
    r.anim->add_state("Stand", slide("stand", 0, 0))
        .add_state("Walk", slide("walk", 0, 0, 1.0f, true))
        .set_travel("Walk", {0, 0, 1.5f})
        .add_transition("Stand", "Walk", "walk", true, 0.0f)
        .add_transition("Walk", "Stand", "walk", false, 0.0f);
  });
  w.frames(2);
  r.anim->set_flag("walk", true);
  // The entering frame does not move it; the other 120 are 2 s at 1.5 m/s, which makes 3 m. Walk's
  // clip is 1 s long and loops, so travel has to carry on across the wrap.
  w.frames(121);
  EXPECT_NEAR(r.root->position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(r.root->position().z, 0.0f, 1e-4f);
  r.anim->set_flag("walk", false);
  w.frames(60);
  EXPECT_NEAR(r.root->position().x, 3.0f, 1e-3f) << "standing, it stays put";
}
