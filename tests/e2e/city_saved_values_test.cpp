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
  for (int k = 1; k <= fuel; ++k) s += "drive-to Mission0Way" + std::to_string(k) + " 90\n";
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

}  // namespace
