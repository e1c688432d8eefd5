#pragma once
#include <string>
#include <vector>

#include "scenes/city/mission_guidance.h"

namespace engine {
class Entity;
}

namespace scenes {

struct CityMap;
struct CityMissions;
class Shapes;

// The thirty mission layouts (each hidden until the mission shows it) with
// their spots, trigger volumes and route markers, a trailer for each mission,
// and the extra objects and map signs some missions show; and each mission's
// guide arrows (mission_guidance.h), one `approach` and one `delivery` group.
struct MissionAnchors {
  std::vector<engine::Entity*> levels, trailers, endpoints, starts, carts, map_signs;
  std::vector<engine::Entity*> approach, delivery;
};

MissionAnchors build_city_missions(Shapes& shapes, const CityMissions& missions,
                                   const CityMap& map);

// The name of route marker k of mission i, for the autopilot: "Mission3Way2".
std::string route_marker(int mission, int k);

}  // namespace scenes
