#pragma once
#include <string>

#include "game/core/progress.h"

namespace scenes {

// What the job panels tell about a city mission, as its own record in the
// mission file states it (scenes/data/city_missions.json, each level's
// "brief_..." shows): where it runs, what it hauls, each stop on the way (for
// a parking task, where and how to park), a tip for the loading screen, and
// what it pays (the same reward the mission's finish pays).
struct MissionBrief {
  bool parking = false;
  std::string from, to;          // districts of the city
  std::string pickup, delivery;  // the places, for a haul
  std::string trailer;           // the load and its weight, for a haul
  std::string place;             // the lot and bay, for a parking task
  std::string stops;             // "Fuel at ...; Toll at ..." or how to park
  std::string tip;
  int reward = 0;
};

using game::kCityMissions;
using game::kTrafficLevels;

// Mission 0 ... 29; anything else is a fault (std::out_of_range). A record
// lacking a field is a DataError naming the mission and the field.
MissionBrief mission_brief(int mission);

// The briefing's lines for the job panels: the route ("Harbour  >  Downtown",
// or the place to park), the load, and the places from and to with the stops
// two to a line (or how to park).
std::string brief_route(const MissionBrief& b);
std::string brief_load(const MissionBrief& b);
std::string brief_stops(const MissionBrief& b);

}  // namespace scenes
