#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::Play;

std::string read_script(const std::string& name) {
  std::ifstream in(std::string(FW_SOURCE_DIR) + "/scripts/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The first city mission played by the real game, the autopilot at the wheel:
// engine start, the hitch round the corner, the fuel stop, the finish and its reward.
TEST(CityMission, TheFirstMissionIsDrivenFromEngineStartToItsReward) {
  const std::string script = read_script("city_mission0.play");
  ASSERT_FALSE(script.empty());
  {
    // A fresh save: the free refill and the free opening.
    Play p;
    GameRun run = p.run(script, {"--scene", "city"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("coins = 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("FuelPanel hidden\nCompletePanel shown\nLevelCoins \"2000\"\n"
                           "coins = 2000\nl1 = 1\n"),
              std::string::npos)
        << run.out;
  }
  {
    // Enough coins for the tank: it is paid, then the reward.
    Play p;
    ASSERT_TRUE(p.set("coins", "int", "700"));
    std::string paid = replaced(script, "FuelFreeButton", "FuelBuyButton");
    GameRun run = p.run(paid, {"--scene", "city"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("CompletePanel shown\nLevelCoins \"2000\"\ncoins = 2200\n"),
              std::string::npos)
        << run.out;
  }
}

}  // namespace
