#pragma once
#include <string>
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

struct CityMap;
struct CityMission;
struct CityMissions;
class Shapes;

// The thirty mission layouts (each hidden until the mission shows it) with
// their spots, trigger volumes and route markers, a trailer for each mission,
// and the extra objects and map signs some missions show.
// Each mission's guide arrows are made from its own route and spots: from
// "truckpos" to the trailer, round in front of its nose to back under it
// ("MissionNApproachWay": "MissionNApproachArrowK", then the turn's
// "MissionNTurnArrowK", and "MissionNTrailerMarker" on the trailer, to back
// toward: it is hidden once the trailer is coupled), and from the hitch on to the finish
// ("MissionNDeliveryWay": "MissionNDeliveryArrowK"). A parking task has only
// the second group, from "truckpos".
struct MissionAnchors {
  std::vector<engine::Entity*> levels, trailers, endpoints, starts, carts, map_signs;
  std::vector<engine::Entity*> approach, delivery;
};

MissionAnchors build_city_missions(Shapes& shapes, const CityMissions& missions,
                                   const CityMap& map);

// The name of route marker k of mission i, for the autopilot: "Mission3Way2".
std::string route_marker(int mission, int k);

// The arrows round in front of the trailer, in the order they are driven.
inline constexpr int kTurnArrows = 6;
std::string turn_arrow(int mission, int k);  // k from 1: "Mission3TurnArrow2"

// The route point at which a haul hitches its trailer (the one on its start
// spot), or -1 for a parking task.
int hitch_leg(const CityMission& mission);

}  // namespace scenes
