/*
 * Plays the game as a separate headless run against a temporary save, then judges it twice: by the
 * lines it printed and by what the save holds once the run is over. The first test chains two runs
 * on one save, so the second depends on the progress and cash the first left behind. The other
 * test seeds a new save for each case, takes the shared route to the showroom and tries a purchase
 * on either side of the price.
 */
#include <gtest/gtest.h>

#include "tests/e2e/career_script.h"
#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::kToTheShowroom;
using testing_support::Play;

// Each line is printed, in this order (other lines may come between).
void expect_in_order(const std::string& out, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const auto& line : lines) {
    // The newline in the search pins the end of a line but not its start, so text printed before
    // the expected words on the same line is accepted. A failed ASSERT returns from this helper
    // alone; the calling test carries on with its later checks.
    size_t found = out.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no '" << line << "' after what came before in:\n"
                                        << out;
    // Resumes at the newline that ended the match, so one printed line cannot satisfy two equal
    // entries in the list.
    at = found + line.size();
  }
}

// The demo plays a first run through level 1; the next start on that save
// goes past the welcome, and the level list has moved on to level 2.
TEST(SemiCareer, FreshSaveThroughLevelOneAndTheNextStartOpensLevelTwo) {
  Play p;
  GameRun first = testing_support::run_game(
      {"--headless", "--save", p.save, "--script", FW_SOURCE_DIR "/scripts/demo.play"});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  expect_in_order(first.out, {"scene Splash", "WelcomePanel shown", "scene MainMenu", "Cash \"0\"",
                              "TruckPrice \"Owned\"", "scene LevelSelection", "scene GamePlay",
                              "LevelsNo \"1\"", "TrailerMarker shown", "Level1Delivery hidden",
                              "TrailerMarker hidden", "Level1Delivery shown", "CompletePanel shown",
                              "LevelReward \"1000\"", "TotalReward \"1000\"", "semitruck = 1",
                              "TotalCash = 1000"});
  auto saved = p.read();
  EXPECT_EQ(saved.integrity(), "ok");
  EXPECT_EQ(saved.get_int("one"), 1);
  EXPECT_EQ(saved.get_int("semitruck"), 1);
  EXPECT_EQ(saved.get_int("TotalCash"), 1000);

  // Runs on the same Play, hence the same save. The 1000 printed for Cash here is level 1's reward
  // read back from disk.
  GameRun second = p.run("wait 0.5\nprint-shown WelcomePanel\n" + std::string(kToTheShowroom) +
                             "print-label Cash\n"
                             "tap RightButton\ntap LeftButton\ntap SelectButton\n"
                             "wait-scene LevelSelection 5\nwait 1\n",
                         {"--dump"});
  EXPECT_EQ(second.status, 0) << second.err;
  expect_in_order(second.out,
                  {"WelcomePanel hidden", "scene MainMenu", "Cash \"1000\"", "scene LevelSelection",
                   "Level1 [shown] Rect Image(image level_done) Button(button)",
                   "Level2 [shown] Rect Image(image level_current) Button(button)",
                   "Level3 [shown] Rect Image(image level_locked) Button(button (disabled))"});
  EXPECT_EQ(p.read().integrity(), "ok");
}

// The second truck costs 20000: the cash it takes is all or nothing.
TEST(SemiCareer, ATruckBoughtWithExactlyItsPriceLeavesNoCash) {
  struct Case {
    const char* cash;
    std::vector<std::string> shown;
    long long cash_after;
    bool owned;
  };
  // Price and price minus one: 20000 - 20000 leaves 0 and an owned truck, while 19999 must be
  // refused with the cash untouched.
  const Case cases[] = {
      {"20000",
       {"PurchasedPanel shown", "Cash \"0\"", "TruckPrice \"Owned\"", "TotalCash = 0",
        "Vehicle1 = 1"},
       0,
       true},
      {"19999",
       {"NotEnoughCashPanel shown", "Cash \"19999\"", "TruckPrice \"20000\"", "TotalCash = 19999",
        "Vehicle1 = 0"},
       19999,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cash);
    Play p;
    // A finished first run leaves one = 1 in the save, so both cases begin as a returning player's
    // start.
    ASSERT_TRUE(p.set("one", "int", "1"));
    ASSERT_TRUE(p.set("TotalCash", "int", c.cash));
    GameRun run = p.run(std::string(kToTheShowroom) +
                        "tap RightButton\n"
                        "tap BuyButton\n"
                        "print-shown PurchasedPanel\n"
                        "print-shown NotEnoughCashPanel\n"
                        "print-label Cash\n"
                        "print-label TruckPrice\n"
                        "print-key TotalCash int\n"
                        "print-key Vehicle1 int\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // Looks for the lines in no particular order, unlike expect_in_order.
    for (const auto& line : c.shown)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    auto saved = p.read();
    EXPECT_EQ(saved.integrity(), "ok");
    EXPECT_EQ(saved.get_int("TotalCash"), c.cash_after);
    // Checks that the key exists, not its value: a refused purchase prints Vehicle1 = 0 although
    // the save must have no such entry.
    EXPECT_EQ(saved.get_int("Vehicle1").has_value(), c.owned);
  }
}

}  // namespace
