#include "tests/e2e/city_script.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/city/control_button.h"

namespace testing_support {

std::vector<CityPlan> city_missions() {
  std::ifstream in(FW_SOURCE_DIR "/scenes/data/city_missions.json");
  nlohmann::json data = nlohmann::json::parse(in);
  std::vector<CityPlan> out;
  for (const auto& level : data.at("levels")) {
    CityPlan p;
    const auto& route = level.at("routes").at("drive");
    p.legs = static_cast<int>(route.size()) - 1;
    // The game's one reward table: the file states none.
    p.reward = game::ControlButton::reward_of(static_cast<int>(out.size()));
    const auto& start = level.at("spots").contains("start") ? level.at("spots").at("start").at("at")
                                                            : nlohmann::json();
    bool haul = false;
    for (const auto& t : level.at("triggers")) haul = haul || t.at("tag") == "attach";
    for (int k = 1; haul && !start.is_null() && k <= p.legs; ++k)
      if (p.hitch < 0 &&
          std::hypot(route[size_t(k)][0].get<double>() - start[0].get<double>(),
                     route[size_t(k)][1].get<double>() - start[1].get<double>()) < 0.5)
        p.hitch = k;
    // A stop's volume stands on the route point its leg ends at.
    for (const auto& t : level.at("triggers")) {
      std::string tag = t.at("tag");
      std::set<int>* legs = tag == "fuelfill" ? &p.fuel
                            : tag == "stop"   ? &p.toll
                            : tag == "police" ? &p.police
                                              : nullptr;
      if (!legs) continue;
      for (int k = 1; k <= p.legs; ++k) {
        const auto& at = route[static_cast<size_t>(k)];
        if (std::hypot(at[0].get<double>() - t.at("at")[0].get<double>(),
                       at[1].get<double>() - t.at("at")[1].get<double>()) < 1.0)
          legs->insert(k);
      }
    }
    out.push_back(p);
  }
  return out;
}

std::string drive_legs(int index, const CityPlan& mission, int from, int to) {
  std::string name = "Mission" + std::to_string(index), s;
  for (int k = from; k <= to; ++k) {
    if (k == mission.hitch) {
      // Round in front of the trailer, then back under its nose until it is on.
      for (int t = 1; t <= 6; ++t)
        s += "drive-to " + name + "TurnArrow" + std::to_string(t) + " 60\n";
      s += "drive-to " + name + "TrailerMarker 90\nwait 1.5\n";
    } else {
      s += "drive-to " + name + "Way" + std::to_string(k) + " 90\n";
    }
  }
  return s;
}

std::string drive_mission(int index, const CityPlan& mission, bool pay) {
  std::string way = "Mission" + std::to_string(index) + "Way";
  std::string s = "tap EngineStartButton\nwait 0.5\n";
  for (int k = 1; k <= mission.legs; ++k) {
    s += drive_legs(index, mission, k, k);
    // The fuel panel opens a second after the truck stops; a full tank closes it.
    if (mission.fuel.count(k))
      s +=
          std::string("wait 1.2\ntap ") + (pay ? "FuelBuyButton" : "FuelFreeButton") + "\nwait 2\n";
    if (mission.toll.count(k)) s += pay ? "tap TollPayButton\n" : "tap TollFreeButton\n";
    // The officer's check: the police camera is on while he talks.
    if (mission.police.count(k)) s += "wait 3\nprint-shown PoliceCamera\nwait 10\n";
  }
  s += "wait 4\nprint-shown CompletePanel\n";
  return s;
}

}  // namespace testing_support
