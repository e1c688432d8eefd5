#pragma once
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// What a play script needs to know of each city mission, read from the
// mission data the game itself builds from.
struct CityPlan {
  int legs = 0;                      // route markers "MissionNWay1" ... "MissionNWay<legs>"
  int reward = 0;                    // what the game pays for it
  int hitch = -1;                    // the leg that ends on the coupled pose; -1 for a parking task
  std::set<int> fuel, toll, police;  // the legs that end at such a stop
};
std::vector<CityPlan> city_missions();

// The autopilot's drive through mission `index` (0-based) from the engine
// start to the complete panel. Fuel stops and tolls are paid with coins
// (`pay`) or taken free; police stops are waited out.
std::string drive_mission(int index, const CityPlan& mission, bool pay);

// The autopilot's drive of mission `index` from its leg `from` to leg `to`
// (1-based, both included), stops not answered; the hitch leg goes round in
// front of the trailer and backs under it.
std::string drive_legs(int index, const CityPlan& mission, int from, int to);

// From the complete panel on to the next mission, its engine not yet started.
inline constexpr const char* kToTheNextMission =
    "tap NextButton\n"
    "wait 4.2\n"
    "wait-scene city 10\n"
    "wait 0.5\n";

inline constexpr int kTankPrice = 500;
inline constexpr int kTollPrice = 500;

}  // namespace testing_support
