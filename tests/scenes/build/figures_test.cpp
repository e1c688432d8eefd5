/*
 * Tests the figures through their joints and controllers, without drawing. FigureWorld builds one
 * figure and measures its parts in the figure's own space, so results do not depend on where it
 * stands or faces. The first tests leave the figure without a controller and set clip poses by
 * hand through pose_at. The later ones attach a controller while the scene is built, set flags,
 * run frames, and then check the state's name and where the body or hand has got to.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/render/render.h"
#include "scenes/build/figures.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"
#include "tests/support/test_world.h"

using engine::AnimController;
using engine::Entity;
using engine::JointPose;
using engine::MotionClip;
using scenes::Figures;
using testing_support::TestWorld;

namespace {

// A figure standing at the origin facing +Z, built as a scene builds it.
struct FigureWorld : TestWorld {
  // Null until build has run; sole and local both dereference it, so build comes first.
  Entity* figure = nullptr;
  template <class Wire>
  void build(Wire wire) {
    // The palette and shapes live only as long as this callback, so wire must use them at once and
    // not keep references to them.
    load([&](engine::Scene& sc) {
      scenes::Palette palette(rt.service<engine::Render>().textures());
      scenes::Shapes shapes(sc, palette);
      figure = &Figures::figure(shapes, nullptr, "Officer", {0, 0, 0}, 0.0f);
      wire(*figure, shapes);
    });
  }
  // The lowest point of either sole, in the figure's space.
  float sole(const char* side) const {
    // The point half a unit below the foot's centre goes through the foot's whole transform, so
    // its size and the pose of the leg above it both count. A result of 0 means level with the
    // figure's origin.
    Entity* foot = figure->find_child(std::string("Foot") + side);
    return figure->to_local(foot->to_world({0, -0.5f, 0})).y;
  }
  glm::vec3 local(const char* part, glm::vec3 point = glm::vec3(0.0f)) const {
    return figure->to_local(figure->find_child(part)->to_world(point));
  }
};

// Poses the figure's joints as the clip has them at time t.
void pose_at(Entity& figure, const MotionClip& clip, float t) {
  // A missing joint ends pose_at only; the calling test records the failure and carries on.
  for (auto& track : clip.tracks()) {
    Entity* e = figure.find_child(track.target);
    ASSERT_NE(e, nullptr) << track.target;
    // Starts from the joint's present pose, so anything the sampling leaves untouched is written
    // back as it was.
    JointPose p{e->local_position(), e->local_rotation(), e->local_scale()};
    MotionClip::sample(track, t, p);
    e->set_local_position(p.position);
    e->set_local_rotation(p.rotation);
  }
}

}  // namespace

TEST(Figures, StandOnTheGroundAndMoveOnlyTheirJoints) {
  FigureWorld w;
  // Nothing is wired up, so the figure is measured in the pose it was built in.
  w.build([](Entity&, scenes::Shapes&) {});
  EXPECT_NEAR(w.sole("L"), 0.0f, 1e-4f);
  EXPECT_NEAR(w.sole("R"), 0.0f, 1e-4f);
  float top = w.local("Hair", {0, 0.5f, 0}).y;
  EXPECT_NEAR(top, Figures::kHeight, 0.05f);
  for (auto clip : {Figures::idle(), Figures::walk(), Figures::talk(), Figures::salute(),
                    Figures::carry(), Figures::put_down()}) {
    SCOPED_TRACE(clip->name());
    for (auto& track : clip->tracks()) {
      // A track aimed at a part outside this list would move something that is not a joint.
      const auto& joints = Figures::joints();
      EXPECT_NE(std::find(joints.begin(), joints.end(), track.target), joints.end())
          << track.target;
    }
  }
}

TEST(Figures, TheWalkPlantsEachFootAndCarriesItBackAtTheWalkingPace) {
  for (auto clip : {Figures::walk(), Figures::carry()}) {
    SCOPED_TRACE(clip->name());
    // A new world for each clip, since pose_at leaves the joints where the last clip put them.
    FigureWorld w;
    w.build([](Entity&, scenes::Shapes&) {});
    // The left foot is planted from heel strike (t 0) to toe off (half a cycle).
    const float half = Figures::kWalkCycle / 2;
    pose_at(*w.figure, *clip, 0.0f);
    glm::vec3 strike = w.local("FootL", {0, -0.5f, 0});
    EXPECT_NEAR(w.sole("L"), 0.0f, 0.02f);
    pose_at(*w.figure, *clip, half);
    glm::vec3 off = w.local("FootL", {0, -0.5f, 0});
    EXPECT_NEAR(w.sole("L"), 0.0f, 0.02f);
    // The figure itself stays put here, so the planted foot must slide back at the speed the body
    // would move forward, or the feet would skate. A foot going back 0.6 in a half cycle of 0.5 s,
    // for instance, would mean a pace of 1.2.
    EXPECT_NEAR((strike.z - off.z) / half, Figures::kWalkSpeed, 0.05f);
    // Midway through the stance the planted sole is still near the ground.
    pose_at(*w.figure, *clip, half / 2);
    EXPECT_NEAR(w.sole("L"), 0.0f, 0.03f);
    EXPECT_GT(w.sole("R"), 0.03f) << "the other foot swings clear";
  }
}

TEST(Figures, TheSaluteBringsTheRightHandToTheBrow) {
  FigureWorld w;
  w.build([](Entity& f, scenes::Shapes&) { Figures::guard_controller(f); });
  // Taken before any frame runs, so the hand is later compared with the head's position as built.
  glm::vec3 head = w.local("HeadBox");
  w.frames(10);
  EXPECT_EQ(w.figure->get<AnimController>()->state(), "Idle");
  w.figure->get<AnimController>()->set_flag("salute", true);
  w.frames(90);
  EXPECT_EQ(w.figure->get<AnimController>()->state(), "Salute");
  glm::vec3 hand = w.local("HandR");
  EXPECT_LT(glm::distance(hand, head), 0.25f) << hand.x << " " << hand.y << " " << hand.z;
  // Distance alone would accept a hand 0.2 below the head's centre, so its height is bounded as
  // well.
  EXPECT_GT(hand.y, head.y - 0.15f);
}

TEST(Figures, TheOfficerWalksForwardAtThePaceOfHisStepsThenStopsToTalk) {
  FigureWorld w;
  w.build([](Entity& f, scenes::Shapes&) {
    f.set_local_euler({0, 90, 0});  // facing +X
    Figures::officer_controller(f);
  });
  auto& a = *w.figure->get<AnimController>();
  w.frames(2);
  a.set_flag("walk", true);
  // One frame lets the controller act on the flag before the starting point is taken.
  w.frames(1);
  glm::vec3 start = w.figure->position();
  w.frames(120);
  glm::vec3 moved = w.figure->position() - start;
  // 120 frames at 60 a second are 2 s of walking.
  EXPECT_NEAR(moved.x, 2 * Figures::kWalkSpeed, 0.05f);
  EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
  a.set_flag("walk", false);
  // Both flags change before the next frame, so the controller meets them together and is in Talk
  // one frame later.
  a.set_flag("talk", true);
  w.frames(1);
  EXPECT_EQ(a.state(), "Talk");
  // Measured once Talk has begun, so the walk's last movement is not counted.
  glm::vec3 at = w.figure->position();
  w.frames(60);
  EXPECT_NEAR(glm::distance(w.figure->position(), at), 0.0f, 1e-5f) << "talking, he stands";
}

TEST(Figures, ThePorterCarriesPutsDownAndWalksOnAsHisFlagsSay) {
  FigureWorld w;
  Entity* bag = nullptr;
  w.build([&](Entity& f, scenes::Shapes& s) {
    Figures::porter_controller(f);
    bag = &Figures::luggage(s, f);
  });
  auto& a = *w.figure->get<AnimController>();
  // The flags of a step are set in order with no frame between them. The controller then has 70
  // frames, a little over a second, to reach the named state.
  struct Step {
    std::vector<std::pair<const char*, bool>> flags;
    const char* state;
  };
  // The order his script sets them in.
  const Step steps[] = {{{}, "Walk"},
                        {{{"Idle", false}, {"Luggage", true}}, "Carry"},
                        {{{"Putting", true}, {"Luggage", false}}, "PutDown"},
                        {{{"Putting", false}, {"Walk", true}}, "Walk"}};
  // All steps run on one controller, so a flag keeps its value until a later step changes it:
  // Luggage stays true until the PutDown step clears it.
  for (const Step& s : steps) {
    for (auto& [flag, value] : s.flags) a.set_flag(flag, value);
    w.frames(70);
    EXPECT_EQ(a.state(), s.state);
    // Checked at each step, so a misspelt or missing flag shows up even when the state happens to
    // be right.
    EXPECT_FALSE(w.log().contains("has no flag")) << w.log().lines().back();
  }
  EXPECT_EQ(bag->parent()->name(), "LowerArmR") << "the bag is in his hand";
}
