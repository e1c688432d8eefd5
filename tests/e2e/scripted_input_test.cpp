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

// Text typed into the profile's name field lands before the keys the next
// lines press, as a player's typing would: a Backspace takes the last
// letter typed, a Return ends the typing with the text whole.
TEST(ScriptedInput, KeysPressedAfterTypingComeAfterTheText) {
  struct Case {
    const char* keys;  // lines after "type abc"
    const char* name;  // what the profile then shows
  };
  const Case cases[] = {
      {"press Backspace\npress Return\n", "ab"},
      {"press Backspace\npress Backspace\ntype z\npress Return\n", "az"},
      {"press Return\n", "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Play p;
    GameRun run = p.run(std::string("wait-scene Menu\n"
                                    "tap AcceptButton\n"
                                    "wait 3.5\n"
                                    "tap SkipBtn\n"
                                    "tap NameField\n"
                                    "type abc\n") +
                            c.keys +
                            "tap GenderFirst\n"
                            "tap SaveProfileButton\n"
                            "print-key PlayerName string\n",
                        {"--career", "city"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("PlayerName = ") + c.name + "\n"), std::string::npos)
        << run.out;
  }
}

}  // namespace
