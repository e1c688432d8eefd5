#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/city/control_button.h"
#include "tests/e2e/city_script.h"
#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::Play;

const std::string kSourceData = FW_SOURCE_DIR "/scenes/data";

void drop(nlohmann::json& level, const std::string& tag) {
  auto& t = level["triggers"];
  t.erase(std::remove_if(t.begin(), t.end(), [&](const auto& v) { return v["tag"] == tag; }),
          t.end());
}

// The real game on a data folder whose mission file lacks what a mission needs
// to be played to its end: the city is never built, and the one line says
// which mission lacks what; status 1. The menu still opens.
TEST(CityDataErrors, AMissionLackingWhatItsEndNeedsIsNamedAndTheCityIsNotBuilt) {
  struct Case {
    const char* name;
    int level;  // 0-based
    std::function<void(nlohmann::json&)> change;
    std::string said;
  };
  const Case cases[] = {
      {"no finish", 2, [](auto& l) { drop(l, "complete"); },
       "level 3: triggers: has no \"complete\" volume"},
      {"no hitch", 7, [](auto& l) { drop(l, "attach"); },
       "level 8: triggers: has no \"attach\" volume"},
      {"no bay", 21, [](auto& l) { drop(l, "parking"); },
       "level 22: triggers: has no \"parking\" volume"},
      {"no fuel stop for the briefed one", 0, [](auto& l) { drop(l, "fuelfill"); },
       "level 1: triggers: has no \"fuelfill\" volume for the briefed Fuel"},
      {"no toll for the briefed one", 2, [](auto& l) { drop(l, "stop"); },
       "level 3: triggers: has no \"stop\" volume for the briefed Toll"},
      {"a reward beside the game's table", 0, [](auto& l) { l["reward"] = 2000; },
       "level 1: reward: the city's rewards are the game's own table"},
  };
  std::ifstream in(kSourceData + "/city_missions.json");
  const nlohmann::json shipped = nlohmann::json::parse(in);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play p;
    std::string data = p.dir.file("data");
    fs::copy(kSourceData, data, fs::copy_options::recursive);
    nlohmann::json doc = shipped;
    c.change(doc["levels"][static_cast<size_t>(c.level)]);
    std::ofstream(data + "/city_missions.json") << doc.dump(1);
    GameRun city = p.run("wait 0.5\n", {"--data", data, "--scene", "city"});
    EXPECT_EQ(city.status, 1);
    EXPECT_EQ(city.err,
              "fifthwheel: scene 'city' cannot be built: city_missions.json: " + c.said + "\n");
    GameRun menu =
        p.run("wait 0.5\nprint-shown MainMenuPanel\n", {"--data", data, "--scene", "Menu"});
    EXPECT_EQ(menu.status, 0) << menu.err;
  }
}

// The reward a mission pays, its job panel and its finish, all from the
// game's one table: the job list, the completion panel and the saved coins.
TEST(CityDataErrors, TheRewardShownAndPaidIsTheGamesTable) {
  const auto missions = testing_support::city_missions();
  const int mission = 20;  // a short parking task: the first with a reward of 1000
  const int reward = game::ControlButton::reward_of(mission);
  EXPECT_EQ(missions[static_cast<size_t>(mission)].reward, reward);
  Play p;
  ASSERT_TRUE(p.set("privacy", "int", "1"));
  ASSERT_TRUE(p.set("startscene", "int", "1"));
  for (int k = 1; k <= mission; ++k) ASSERT_TRUE(p.set("l" + std::to_string(k), "int", "1"));
  std::string script =
      "wait-scene Menu 10\nwait 0.2\ntap PlayButton\ntap SelectTruckButton\ntap CareerModeButton\n"
      "tap Mission" +
      std::to_string(mission + 1) +
      "\nprint-label JobListReward\ntap AcceptJobButton\ntap StartJobButton\n"
      "wait-scene city 10\nwait 0.5\n" +
      testing_support::drive_mission(mission, missions[mission], true) +
      "print-label LevelCoins\nprint-key coins int\n";
  GameRun run = p.run(script, {"--career", "city"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const std::string r = std::to_string(reward);
  EXPECT_NE(run.out.find("JobListReward \"" + r + "\"\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("LevelCoins \"" + r + "\"\ncoins = " + r + "\n"), std::string::npos)
      << run.out;
}

}  // namespace
