#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/career_script.h"
#include "tests/e2e/city_script.h"
#include "tests/support/play.h"

namespace {

using namespace testing_support;

// The city career played by the real game from a fresh save: the first
// mission with its free refill and free toll, on to the second past its
// police stop, each reward paid once with its mission's mark.
TEST(CityCareer, AFreshSavePlaysOnToTheSecondMission) {
  const auto missions = city_missions();
  Play p;
  std::string script = "wait 0.5\n" + drive_mission(0, missions[0], false) +
                       "print-key coins int\nprint-key l1 int\n" + kToTheNextMission +
                       drive_mission(1, missions[1], false) +
                       "print-key coins int\nprint-key l2 int\n";
  GameRun run = p.run(script, {"--scene", "city"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  EXPECT_NE(run.out.find("CompletePanel shown\ncoins = 2000\nl1 = 1\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("CompletePanel shown\ncoins = 5500\nl2 = 1\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(lines_with(run.out, "scene city"), 2) << run.out;
  auto saved = p.read();
  EXPECT_EQ(saved.get_int("coins"), 5500);
  EXPECT_EQ(saved.get_int("l3"), std::nullopt);
}

// A tank the coins cannot pay for: the fuel panel stays and nothing is taken;
// with coins given through the save inspector the same stop fills the tank.
TEST(CityCareer, TheFuelPanelStaysUntilThereAreCoinsForATank) {
  const CityPlan m = city_missions()[0];
  std::string script = "wait 0.5\ntap EngineStartButton\nwait 0.5\n";
  script += drive_legs(0, m, 1, *m.fuel.begin());
  script += "wait 1.2\ntap FuelBuyButton\nwait 2\nprint-shown FuelPanel\nprint-key coins int\n";
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "499"));
  GameRun poor = p.run(script, {"--scene", "city"});
  ASSERT_EQ(poor.status, 0) << poor.err << poor.out;
  EXPECT_NE(poor.out.find("FuelPanel shown\ncoins = 499\n"), std::string::npos) << poor.out;

  ASSERT_TRUE(p.set("coins", "int", "800"));
  GameRun paid = p.run(script, {"--scene", "city"});
  ASSERT_EQ(paid.status, 0) << paid.err << paid.out;
  EXPECT_NE(paid.out.find("FuelPanel hidden\ncoins = 300\n"), std::string::npos) << paid.out;
}

void expect_in_order(const std::string& out, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const auto& line : lines) {
    size_t found = out.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no '" << line << "' after what came before in:\n"
                                        << out;
    at = found + line.size();
  }
}

std::string demo_city() {
  std::ifstream in(FW_SOURCE_DIR "/scripts/demo-city.play");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The city demo on a fresh save given its coins: each step leaves its saved
// value, and the semi-truck career's cash is never touched by it; a semi level
// played after it pays cash and leaves the coins alone.
TEST(CityCareer, TheDemoPlaysEachStepAndTheCareersKeepTheirOwnMoney) {
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "49200"));
  ASSERT_TRUE(p.set("TotalCash", "int", "7000"));
  GameRun demo = p.run(demo_city(), {"--career", "city"});
  ASSERT_EQ(demo.status, 0) << demo.err << demo.out;
  expect_in_order(demo.out, {"scene Menu",
                             "PrivacyPanel shown",
                             "ProfilePanel shown",
                             "PlayerName = Demo",
                             "car1 = 1",
                             "coins = 4200",
                             "paintslot3 = 1",
                             "Paint = 3",
                             "coins = 1200",
                             "scene Garage",
                             "1_hoodLockTruck_1 = 1",
                             "1truck_currentHood = 1",
                             "coins = 1000",
                             "MissionLoading shown",
                             "scene city",
                             "Truck2 shown",
                             "FuelPanel shown",
                             "FuelPanel hidden",
                             "coins = 500",
                             "CompletePanel shown",
                             "LevelCoins \"2000\"",
                             "coins = 2500",
                             "l1 = 1",
                             "scene city",
                             "scene Menu",
                             "TotalCoins \"2500\"",
                             "NotDone hidden",
                             "Done shown"});
  auto saved = p.read();
  EXPECT_EQ(saved.get_int("TotalCash"), 7000);
  EXPECT_EQ(saved.get_int("coins"), 2500);

  GameRun semi =
      p.run("wait 0.1\n" + drive_level(0, semi_levels()[0]) + "print-key TotalCash int\n",
            {"--scene", "GamePlay"});
  ASSERT_EQ(semi.status, 0) << semi.err << semi.out;
  saved = p.read();
  EXPECT_EQ(saved.get_int("TotalCash"), 8000);
  EXPECT_EQ(saved.get_int("coins"), 2500);
  EXPECT_EQ(saved.get_int("l2"), std::nullopt);
}

// A hood fitted in the garage's older shop is owned in the semi-truck
// showroom: its price gives way to the owned mark and its buy button goes.
TEST(CityCareer, AHoodFromTheOlderShopIsOwnedInTheSemiShowroom) {
  Play p;
  GameRun garage = p.run(
      "wait 0.5\ntap ClassicTab\nwait 0.3\ntap ClassicHoodKind\ntap ClassicHoodItem1\n"
      "tap ClassicFitButton\nprint-key hood0 int\n",
      {"--scene", "Garage"});
  ASSERT_EQ(garage.status, 0) << garage.err << garage.out;
  EXPECT_NE(garage.out.find("hood0 = 1\n"), std::string::npos) << garage.out;
  GameRun semi = p.run(std::string("wait 0.2\n") + kToTheShowroom +
                           "print-label HoodPrice\nprint-shown BuyHoodButton\n",
                       {"--scene", "MainMenu"});
  ASSERT_EQ(semi.status, 0) << semi.err << semi.out;
  EXPECT_NE(semi.out.find("HoodPrice \"Owned\"\nBuyHoodButton hidden\n"), std::string::npos)
      << semi.out;
}

// Mission 7 chosen in the garage menu and driven by the real game: the toll
// paid, the rail line crossed twice among the trains, the police stop waited
// out with its camera on, the reward paid once.
TEST(CityCareer, MissionSevenPassesItsTollCrossingsAndPoliceStop) {
  const auto missions = city_missions();
  const CityPlan& m = missions[6];
  ASSERT_EQ(m.toll.size(), 1u);
  ASSERT_EQ(m.police.size(), 1u);
  Play p;
  ASSERT_TRUE(p.set("privacy", "int", "1"));
  ASSERT_TRUE(p.set("startscene", "int", "1"));
  ASSERT_TRUE(p.set("coins", "int", "600"));
  ASSERT_TRUE(p.set("l6", "int", "1"));  // mission 7 opens after mission 6
  GameRun run = p.run(
      "wait-scene Menu 10\nwait 0.2\ntap PlayButton\ntap SelectTruckButton\n"
      "tap CareerModeButton\ntap Mission7\ntap AcceptJobButton\ntap StartJobButton\n"
      "wait-scene city 10\nwait 0.5\n" +
          drive_mission(6, m, true) + "print-key coins int\nprint-key l7 int\n",
      {"--career", "city"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  expect_in_order(run.out, {"scene city", "PoliceCamera shown", "CompletePanel shown",
                            "coins = " + std::to_string(600 - kTollPrice + m.reward), "l7 = 1"});
}

}  // namespace
