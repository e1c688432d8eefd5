#include "tests/e2e/career_script.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace testing_support {

std::vector<LevelPlan> semi_levels() {
  std::ifstream in(FW_SOURCE_DIR "/scenes/data/gameplay_levels.json");
  nlohmann::json data = nlohmann::json::parse(in);
  std::vector<LevelPlan> out;
  for (const auto& level : data.at("levels")) {
    LevelPlan p;
    // The builder adds one approach arrow in line with the trailer's nose.
    // The level's own arrows, then six round in front of the trailer.
    p.approach_arrows = static_cast<int>(level.at("routes").at("approach").size()) + 6;
    p.delivery_arrows = static_cast<int>(level.at("routes").at("delivery").size());
    p.reward = level.at("reward").get<int>();
    out.push_back(p);
  }
  return out;
}

std::string drive_level(int index, const LevelPlan& level) {
  std::string l = "Level" + std::to_string(index + 1);
  std::string s;
  for (int i = 1; i <= level.approach_arrows; ++i)
    s += "drive-to " + l + "ApproachArrow" + std::to_string(i) + "\n";
  s += "drive-to TrailerMarker\n";
  for (int i = 1; i <= level.delivery_arrows; ++i)
    s += "drive-to " + l + "DeliveryArrow" + std::to_string(i) + "\n";
  s += "drive-to " + l + "ParkingPoint\n";
  s += "wait 2.5\n";
  return s;
}

}  // namespace testing_support
