/*
 * Builds barriers and gates in a test world, moves them, and checks where the moving part comes to
 * rest. The toll barrier and the sliding gate are driven by flags on their AnimController, the
 * gate door by enabling its ClipPlayer. PropWorld::build has to run first, because it loads the
 * scene and stores the prop that later lookups start from. After each change the world must be
 * stepped with frames() before the pose is read.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/body.h"
#include "engine/render/render.h"
#include "scenes/build/barriers.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"
#include "tests/support/test_world.h"

using engine::AnimController;
using engine::Entity;
using scenes::BarrierFlags;
using scenes::Barriers;
using testing_support::TestWorld;

namespace {

struct PropWorld : TestWorld {
  Entity* prop = nullptr;
  template <class Build>
  void build(Build make) {
    // The palette and shapes are locals of this callback, so make has to finish its building
    // before it returns. Only the entity pointer is kept.
    load([&](engine::Scene& sc) {
      scenes::Palette palette(rt.service<engine::Render>().textures());
      scenes::Shapes shapes(sc, palette);
      prop = &make(shapes);
    });
  }
  float arm() const { return prop->find_child("ArmPivot")->local_euler().z; }
};

}  // namespace

TEST(Barriers, TheArmGoesUpAndDownWithItsFlags) {
  struct Step {
    // Flags set at this step, in order. One not listed keeps the value an earlier step gave it.
    std::vector<std::pair<const char*, bool>> flags;
    const char* state;
    float angle;
  };
  struct Case {
    const char* what;
    // Left empty, this uses the default flag names, which the first case drives as AnimOn and
    // AnimOff.
    BarrierFlags flags;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"toll: opened by payment, closed on leaving, opened again",
       {},
       {{{}, "Closed", 0.0f},
        {{{"AnimOn", true}, {"AnimOff", false}}, "Up", 80.0f},
        {{{"AnimOn", false}, {"AnimOff", true}}, "Down", 0.0f},
        {{{"AnimOn", true}, {"AnimOff", false}}, "Up", 80.0f}}},
      // Flags that are never cleared: up once, down once, and it stays down.
      {"traffic: flags never cleared",
       {"Animon", "Animoff", false},
       {{{{"Animon", true}}, "Up", 80.0f},
        {{{"Animoff", true}}, "Down", 0.0f},
        {{}, "Down", 0.0f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PropWorld w;
    w.build([&](scenes::Shapes& s) -> Entity& {
      return Barriers::toll_barrier(s, nullptr, "Toll", {0, 0, 0}, 0.0f, 4.0f, c.flags);
    });
    auto& a = *w.prop->get<AnimController>();
    for (const Step& s : c.steps) {
      for (auto& [flag, value] : s.flags) a.set_flag(flag, value);
      w.frames(120);
      EXPECT_EQ(a.state(), s.state);
      // Folds the angle to its distance from zero, so the turning direction does not matter: -80
      // becomes 280, and the smaller of 280 and 80 is 80. A rest angle of -0.05 likewise gives
      // 0.05, not 359.95.
      float d = std::fmod(w.arm() + 360.0f, 360.0f);
      EXPECT_NEAR(std::min(d, 360.0f - d), s.angle, 0.1f);
    }
    EXPECT_FALSE(w.log().contains("has no flag"));
    EXPECT_TRUE(w.prop->find_child("ArmPivot")->get<engine::Body>()->kinematic());
  }
}

TEST(Barriers, GateDoorSwingsWhenEnabledAndSlidingGateFollowsOpen) {
  PropWorld w;
  Entity* sliding = nullptr;
  w.build([&](scenes::Shapes& s) -> Entity& {
    // build() keeps only the entity its callback returns, so the second prop is handed out through
    // this captured pointer.
    sliding = &Barriers::sliding_gate(s, nullptr, "Gate", {10, 0, 0}, 0.0f, 6.0f);
    return Barriers::gate_door(s, nullptr, "Door", {0, 0, 0}, 0.0f, 3.0f, 90.0f);
  });
  Entity* hinge = w.prop->find_child("Hinge");
  Entity* door = w.prop->find_child("Door");
  w.frames(60);
  EXPECT_NEAR(door->position().z, 0.0f, 1e-4f) << "shut until enabled";
  w.prop->get<engine::ClipPlayer>()->set_enabled(true);
  w.frames(150);
  EXPECT_GT(door->position().z, 1.5f) << "the free end swung round towards +Z";
  EXPECT_TRUE(hinge->get<engine::Body>()->kinematic());

  Entity* panel = sliding->find_child("Panel");
  auto& a = *sliding->get<AnimController>();
  a.set_flag("open", true);
  w.frames(200);
  // The panel travels 6 along its own X, the same 6.0 that was passed to sliding_gate.
  EXPECT_NEAR(panel->local_position().x, -6.0f, 1e-4f);
  a.set_flag("open", false);
  w.frames(200);
  EXPECT_NEAR(panel->local_position().x, 0.0f, 1e-4f);
}
