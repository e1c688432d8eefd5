/*
 * Checks that the gate flag PlayerScript::Move makes the move script raise its character's
 * "salute" flag, and that the script does not lower it again.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "game/city/move.h"
#include "game/city/player_script.h"
#include "game/class_values.h"
#include "tests/support/test_world.h"

using engine::AnimController;
using testing_support::TestWorld;

TEST(Move, TheGuardSalutesOnceTheGateHasOpenedAndKeepsSaluting) {
  // Move is a static flag, so it is reset before and after the test to keep other tests' values
  // out and this one's in.
  game::reset_class_values();
  TestWorld w;
  AnimController* guard = nullptr;
  w.load([&](engine::Scene& sc) {
    engine::Entity& g = sc.create("Guard");
    guard = &g.add<AnimController>();
    guard->add_state("Idle", std::make_shared<engine::MotionClip>("idle", 1.0f)).add_flag("salute");
    sc.create("Script").add<game::move>().Character = &g;
  });
  w.frames(5);
  EXPECT_FALSE(guard->flag("salute"));
  game::PlayerScript::Move = true;
  w.frames(1);
  EXPECT_TRUE(guard->flag("salute"));
  game::PlayerScript::Move = false;
  // With Move false, one frame must leave the cleared flag alone.
  guard->set_flag("salute", false);  // even set back by something else...
  w.frames(1);
  EXPECT_FALSE(guard->flag("salute"));  // ...the script itself never clears it
  game::PlayerScript::Move = true;
  w.frames(3);
  EXPECT_TRUE(guard->flag("salute"));
  game::reset_class_values();
}
