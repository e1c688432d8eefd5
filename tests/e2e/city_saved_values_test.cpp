#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/e2e/city_script.h"
#include "tests/support/play.h"

namespace {

using namespace testing_support;

// "KEY KIND VALUE" through the save inspector, "sql STATEMENT" straight into
// the file for what the inspector would never write.
void put(Play& p, const std::string& line) {
  if (line.starts_with("sql ")) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.save.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, line.c_str() + 4, nullptr, nullptr, nullptr), SQLITE_OK) << line;
    sqlite3_close(db);
    return;
  }
  auto a = line.find(' '), b = line.find(' ', a + 1);
  ASSERT_TRUE(p.set(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1))) << line;
}

struct Case {
  const char* name;
  std::vector<std::string> saved;
  std::vector<std::string> shown;  // lines the run prints
  std::string logged;              // a development-log line, "" for none
  long long coins_after;           // saved when it is over
};

// Mission 1 up to its fuel stop: the coins the panel shows, a try at the full
// tank, whether the panel is still up, and the coins saved.
std::string to_the_fuel_stop() {
  CityPlan m = city_missions()[0];
  std::string s = "wait 0.5\nprint-label TollCoins\ntap EngineStartButton\nwait 0.5\n";
  int fuel = *m.fuel.begin();
  s += drive_legs(0, m, 1, fuel);
  return s +
         "wait 1.2\nprint-label FuelCoins\ntap FuelBuyButton\nwait 2\n"
         "print-shown FuelPanel\nprint-key coins int\n";
}

// Coins no game writes: the HUD opens whole, shows a number, and the fuel
// panel sells a tank only for coins that are there; what was read otherwise
// than saved is named in the development log.
TEST(CitySavedValues, OddCoinsLeaveTheMissionWhole) {
  const std::string script = to_the_fuel_stop();
  const Case cases[] = {
      {"negative coins",
       {"coins int -700"},
       {"TollCoins \"-700\"", "FuelCoins \"-700\"", "FuelPanel shown", "coins = -700"},
       "",
       -700},
      {"coins as text",
       {"coins string lots"},
       {"TollCoins \"0\"", "FuelPanel shown", "coins = 0"},
       "coins: saved as string, not a number of coins; read as 0",
       -1},
      {"coins as a fraction",
       {"coins float 900.5"},
       {"TollCoins \"0\"", "FuelPanel shown"},
       "coins: saved as float",
       -1},
      {"coins past what an int holds",
       {"coins int 1", "sql UPDATE store_values SET ival = 9000000000000000 WHERE key = 'coins'"},
       {"TollCoins \"2147483647\"", "FuelPanel hidden", "coins = 2147483147"},
       "coins: 9000000000000000 is past what the game counts; read as 2147483647",
       2147483147},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    for (const auto& line : c.saved) put(p, line);
    GameRun run = p.run(script, {"--scene", "city", "--log"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines_with(run.err, "fault"), 0) << run.err;
    for (const auto& line : c.shown)
      EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n" << run.out;
    if (!c.logged.empty()) {
      EXPECT_EQ(lines_with(run.err, c.logged), 1) << run.err;
    } else {
      EXPECT_EQ(lines_with(run.err, "coins:"), 0) << run.err;
    }
    auto saved = p.read();
    EXPECT_EQ(saved.integrity(), "ok");
    if (c.coins_after != -1) {
      EXPECT_EQ(saved.get_int("coins"), c.coins_after);
    }
  }
}

// A reward on top of nearly the most coins there can be stops at the most.
TEST(CitySavedValues, ARewardStopsAtTheMostCoins) {
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "2147483000"));
  const CityPlan m = city_missions()[0];
  GameRun run = p.run("wait 0.5\n" + drive_mission(0, m, true) + "print-label TotalCoins\n",
                      {"--scene", "city"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("CompletePanel shown\nTotalCoins \"2147483647\"\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(p.read().get_int("coins"), 2147483647);
  EXPECT_EQ(p.read().get_int("l1"), 1);
}

struct ScreenCase {
  const char* name;
  std::vector<std::string> saved;
  std::vector<std::string> shown;  // lines the runs print
  std::string logged;              // the development-log line, "" for none
};

// The garage menu from its main panel through the store, the paint shop, the
// career list and a job panel; then the garage's part screens.
constexpr const char* kMenuRound =
    "wait-scene Menu 10\nwait 0.3\nprint-shown MainMenuPanel\nprint-label Menunameholder\n"
    "print-label TotalCoins\ntap PlayButton\nprint-shown StoreContent\n"
    "tap PaintShopButton\nprint-shown PaintCam\ntap PaintCloseButton\ntap SelectTruckButton\n"
    "tap CareerModeButton\nprint-shown LevelPanel\nprint-shown NotDone\ntap Mission1\nprint-shown "
    "JobListPanel\n";
constexpr const char* kGarageRound =
    "wait 0.5\ntap HoodKind\ntap HoodItem2\nprint-shown PartBuyButton\ntap ClassicTab\n"
    "wait 0.3\nprint-key coins int\n";

// Saved values no game writes, through the garage menu and the garage: every
// screen opens whole, and a value read otherwise than saved is named in the
// development log.
TEST(CitySavedValues, OddValuesLeaveTheMenuAndTheGarageWhole) {
  const std::string long_name(10000, 'x');
  const ScreenCase cases[] = {
      {"negative coins", {"coins int -50"}, {"TotalCoins \"-50\""}, ""},
      {"coins as text",
       {"coins string lots"},
       {"TotalCoins \"0\""},
       "coins: saved as string, not a number of coins; read as 0"},
      {"paint slot 0", {"PaintOnce int 1", "Paint int 0"}, {}, "Paint: slot 0 is not one of the 5"},
      {"paint slot 6", {"PaintOnce int 1", "Paint int 6"}, {}, "Paint: slot 6 is not one of the 5"},
      {"paint slot 99",
       {"PaintOnce int 1", "Paint int 99"},
       {},
       "Paint: slot 99 is not one of the 5"},
      {"a picture past the pictures",
       {"Setit int 1", "Profile int 40"},
       {},
       "profile picture 40 is not in this build"},
      {"gender mark 7", {"Gender int 7"}, {}, "Gender: 7 is neither mark 1 nor 2; none is shown"},
      {"a hood lock holding the grill code",
       {"1_hoodLockTruck_0 int 2"},
       {},
       "1_hoodLockTruck_0: 2 is not the hood code 1; not owned"},
      {"a current hood of 1000",
       {"0truck_currentHood int 1000"},
       {},
       "truck 0: saved hood 1000 is not one of its 4; left as it is"},
      {"a level mark of 2",
       {"l1 int 2"},
       {"NotDone shown"},
       "l1: 2 is not a level mark; mission 1 shown not reached"},
      {"a name of 10 000 characters",
       {"PlayerName string " + long_name},
       {"Menunameholder \"" + std::string(24, 'x') + "\""},
       "PlayerName: 10000 saved bytes are not a name of up to 24 characters"},
      {"a name with quotes", {"PlayerName string Ro\"sa's"}, {"Menunameholder \"Ro\"sa's\""}, ""},
      {"a name of broken UTF-8",
       {"PlayerName string R\xffo\xc3"},
       {"Menunameholder \"Ro\""},
       "PlayerName: 4 saved bytes are not a name of up to 24 characters; shown as \"Ro\""},
  };
  const std::vector<std::string> whole = {"MainMenuPanel shown", "StoreContent shown",
                                          "PaintCam shown",      "LevelPanel shown",
                                          "JobListPanel shown",  "PartBuyButton shown"};
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    ASSERT_TRUE(p.set("privacy", "int", "1"));
    ASSERT_TRUE(p.set("startscene", "int", "1"));
    for (const auto& line : c.saved) put(p, line);
    GameRun menu = p.run(kMenuRound, {"--career", "city", "--log"});
    GameRun garage = p.run(kGarageRound, {"--scene", "Garage", "--log"});
    std::string out = menu.out + garage.out, err = menu.err + garage.err;
    EXPECT_EQ(menu.status, 0) << menu.err;
    EXPECT_EQ(garage.status, 0) << garage.err;
    EXPECT_EQ(lines_with(err, "fault"), 0) << err;
    for (const auto& line : whole) EXPECT_NE(out.find(line + "\n"), std::string::npos) << line;
    for (const auto& line : c.shown)
      EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\n" << out;
    if (!c.logged.empty()) {
      EXPECT_GE(lines_with(err, c.logged), 1) << err;
    }
    EXPECT_EQ(p.read().integrity(), "ok");
  }
}

}  // namespace
