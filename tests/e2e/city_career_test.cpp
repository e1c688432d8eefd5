#include <gtest/gtest.h>

#include <string>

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
  for (int k = 1; k <= *m.fuel.begin(); ++k)
    script += "drive-to Mission0Way" + std::to_string(k) + " 90\n";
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

}  // namespace
