/*
 * Plants odd values in a save, runs the game on one scene with a short script, and looks for
 * expected lines in what it prints. The table in the test drives everything: put stores each
 * case's values in order, the run opens the named scene directly, and the save is read back at the
 * end. Cases cover level progress, cash, hood marks, volumes, rewards and the welcome mark.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include "tests/e2e/career_script.h"
#include "tests/support/play.h"

namespace {

using testing_support::drive_level;
using testing_support::GameRun;
using testing_support::lines_with;
using testing_support::Play;
using testing_support::semi_levels;

// One saved value a line: "KEY KIND VALUE" goes in through the save
// inspector; "sql STATEMENT" straight into the file, for what the game and
// the inspector would never write.
void put(Play& p, const std::string& line) {
  if (line.starts_with("sql ")) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.save.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, line.c_str() + 4, nullptr, nullptr, nullptr), SQLITE_OK) << line;
    sqlite3_close(db);
    return;
  }
  // For "TotalCash string lots" the spaces are at 9 and 16, which gives the key TotalCash, the
  // kind string and the value lots. The value is all that follows the second space, so it may hold
  // spaces itself.
  auto a = line.find(' '), b = line.find(' ', a + 1);
  ASSERT_TRUE(p.set(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1))) << line;
}

// The lines in `saved` depend on their order: an UPDATE given as "sql" changes a row only if an
// earlier line has stored that key.
struct Case {
  const char* name;
  std::vector<std::string> saved;
  const char* scene;
  const char* script;
  std::vector<std::string> shown;  // lines the run prints (the scene dump included)
  std::vector<std::pair<std::string, long long>> after = {};  // saved when it is over
};

// Values no game of ours writes, as an edited or damaged save may hold them:
// each screen that reads one still opens whole, without a fault, and shows
// something a player can make sense of.
TEST(SavedValues, OutOfRangeValuesLeaveTheScreensWhole) {
  // Reads the cash and the hood price first, then tries to buy the second truck, so one script
  // shows both how a bad amount is displayed and how it counts in a purchase.
  const char* kShowroom =
      "wait 0.2\ntap PlayButton\nwait 3.2\ntap CareerButton\nwait 3.2\n"
      "print-label Cash\nprint-label HoodPrice\nprint-shown BuyHoodButton\n"
      "tap RightButton\ntap BuyButton\nprint-shown NotEnoughCashPanel\nprint-key TotalCash int\n";
  const char* kLevelList = "wait 0.2\n";
  // Level 1 driven to its finish, and what it paid.
  const std::string finish = "wait 0.1\n" + drive_level(0, semi_levels()[0]) +
                             "print-label TotalReward\nprint-key semitruck int\n";
  // Points into `finish`, which therefore has to stay alive and unchanged for as long as the cases
  // are used.
  const char* kFinish = finish.c_str();
  const std::string kLocked = "Image(image level_locked) Button(button (disabled))";
  // The bracket right after "button" matters: a disabled button is dumped as "Button(button
  // (disabled))", so this text cannot match one.
  const std::string kCurrent = "Image(image level_current) Button(button)";
  const std::string kDone = "Image(image level_done) Button(button)";
  // The reward cases rest on a level paying 1000. 2147483000 + 1000 would pass the largest 32-bit
  // int, so the total stops at 2147483647, while -3000 + 1000 gives -2000 with the debt kept.
  // Progress is not simply counted up: -5 becomes 1 after the first level, and 2147483647 stays as
  // it is.
  const Case cases[] = {
      {"negative progress",
       {"semitruck int -5"},
       "LevelSelection",
       kLevelList,
       {"Level1 [shown] Rect " + kCurrent, "Level2 [shown] Rect " + kLocked}},
      {"progress past the last level",
       {"semitruck int 2147483647"},
       "LevelSelection",
       kLevelList,
       {"Level9 [shown] Rect " + kDone, "Level10 [shown] Rect " + kCurrent}},
      {"progress past what an int holds",
       {"semitruck int 1",
        "sql UPDATE store_values SET ival = 9000000000000000 WHERE key = "
        "'semitruck'"},
       "LevelSelection",
       kLevelList,
       {"Level10 [shown] Rect " + kCurrent}},
      {"progress saved as text",
       {"semitruck string 3"},
       "LevelSelection",
       kLevelList,
       {"Level1 [shown] Rect " + kCurrent, "Level2 [shown] Rect " + kLocked}},
      {"progress as text in an integer's place",
       {"semitruck int 1", "sql UPDATE store_values SET ival = 'three' WHERE key = 'semitruck'"},
       "LevelSelection",
       kLevelList,
       {"Level1 [shown] Rect " + kCurrent, "Level2 [shown] Rect " + kLocked}},
      {"negative cash",
       {"TotalCash int -500"},
       "MainMenu",
       kShowroom,
       {"Cash \"-500\"", "NotEnoughCashPanel shown", "TotalCash = -500"}},
      {"cash saved as text",
       {"TotalCash string lots"},
       "MainMenu",
       kShowroom,
       {"Cash \"0\"", "NotEnoughCashPanel shown", "TotalCash = 0"}},
      {"cash saved as a fraction",
       {"TotalCash float 30000.5"},
       "MainMenu",
       kShowroom,
       {"Cash \"0\"", "NotEnoughCashPanel shown"}},
      {"hood marks past the list and not 1",
       {"hood0 int 7", "hood9 int 1", "hood-1 int 1", "Vehicle1 int -1", "TotalCash int 100"},
       "MainMenu",
       kShowroom,
       {"HoodPrice \"2500\"", "BuyHoodButton shown", "NotEnoughCashPanel shown"}},
      {"volumes past their range",
       {"Music00 float 1", "Music float 7.5", "Sound00 float 1", "Sound float -2"},
       "MainMenu",
       "wait 0.2\ntap SettingsButton\nwait 0.5\n",
       {"Slider(slider 1)", "Slider(slider 0)"}},
      {"a reward on top of nearly the most cash there can be",
       {"TotalCash int 2147483000"},
       "GamePlay",
       kFinish,
       {"TotalReward \"2147483647\""},
       {{"TotalCash", 2147483647}, {"semitruck", 1}}},
      {"a reward on a debt",
       {"TotalCash int -3000"},
       "GamePlay",
       kFinish,
       {"TotalReward \"-2000\""},
       {{"TotalCash", -2000}}},
      {"the first level finished on a negative count",
       {"semitruck int -5"},
       "GamePlay",
       kFinish,
       {"semitruck = 1"},
       {{"semitruck", 1}, {"TotalCash", 1000}}},
      {"a level finished on a count past the last",
       {"semitruck int 2147483647"},
       "GamePlay",
       kFinish,
       {"semitruck = 2147483647", "TotalReward \"1000\""},
       {{"semitruck", 2147483647}}},
      {"welcome mark other than 1",
       {"one int -3"},
       "Splash",
       "wait 0.2\nprint-shown WelcomePanel\nwait-scene MainMenu 5\n",
       {"WelcomePanel hidden", "scene MainMenu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    for (const auto& line : c.saved) put(p, line);
    // The dump adds the scene's objects to the output, which is where the Level, Image and Slider
    // texts are found.
    GameRun run = p.run(c.script, {"--scene", c.scene, "--dump", "--log"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "fault"), 0) << run.err;
    // Each text may stand anywhere in the output, so neither order nor repeats are checked.
    for (const auto& line : c.shown)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    auto saved = p.read();
    EXPECT_EQ(saved.integrity(), "ok");
    // Only cases that list values in `after` are checked here, and a key missing from the save
    // fails the comparison too.
    for (const auto& [key, value] : c.after) EXPECT_EQ(saved.get_int(key), value) << key;
  }
}

}  // namespace
