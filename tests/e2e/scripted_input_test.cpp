#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::lines_with;
using testing_support::Play;

// Keys and drags from a script reach the game as a player's would.
TEST(ScriptedInput, KeysDriveAndPauseAndADragPagesTheLevelList) {
  Play p;
  GameRun drive = p.run(
      "wait 3.5\n"
      "print-label Speed\n"
      "hold Up\n"
      "wait 2\n"
      "print-label Speed\n"
      "release Up\n"
      "press Escape\n"
      "wait 0.1\n"
      "print-shown PausePanel\n"
      "press Escape\n"
      "wait 0.1\n"
      "print-shown PausePanel\n",
      {"--scene", "GamePlay"});
  EXPECT_EQ(drive.status, 0) << drive.err;
  // Standing still at the start, moving after two seconds on the throttle.
  EXPECT_EQ(lines_with(drive.out, "Speed "), 2) << drive.out;
  EXPECT_EQ(lines_with(drive.out, "Speed \"0\""), 1) << drive.out;
  EXPECT_NE(drive.out.find("PausePanel shown\nPausePanel hidden\n"), std::string::npos)
      << drive.out;

  // All levels open, the list on the last page; a swipe to the right goes back one.
  ASSERT_TRUE(p.set("semitruck", "int", "9"));
  GameRun swipe =
      p.run("wait 1\ndrag 600 500 1400 500 0.3\nwait 1\n", {"--scene", "LevelSelection", "--dump"});
  EXPECT_EQ(swipe.status, 0) << swipe.err;
  EXPECT_NE(swipe.out.find("ScrollSnap(page 8)"), std::string::npos) << swipe.out;
}

}  // namespace
