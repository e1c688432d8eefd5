#pragma once
#include <string>

#include "game/core/progress.h"

namespace scenes {

// What the job panels tell about a city mission: where it runs, what it hauls
// and what it pays (the same reward the mission's finish pays).
struct MissionBrief {
  std::string from, to, trailer;
  int reward;
};

using game::kCityMissions;
using game::kTrafficLevels;

// Mission 0 ... 29; anything else is a fault (std::out_of_range).
MissionBrief mission_brief(int mission);

}  // namespace scenes
