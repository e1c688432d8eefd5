#pragma once
#include <string>

#include "scenes/city/city_data.h"

namespace engine {
class Entity;
}

namespace scenes {

class Shapes;

// A mission's guide arrows, made from its own route and spots: from
// "truckpos" to the trailer, round in front of its nose to back under it
// ("MissionNApproachWay": "MissionNApproachArrowK", then the turn's
// "MissionNTurnArrowK", and "MissionNTrailerMarker" on the trailer, to back
// toward: it is hidden once the trailer is coupled), and from the hitch on to
// the finish ("MissionNDeliveryWay": "MissionNDeliveryArrowK"). A parking task
// has only the second group, from "truckpos". Both groups are built hidden.
void build_mission_guidance(Shapes& shapes, engine::Entity& layout, int index,
                            const CityMission& mission, const CityMap& map,
                            engine::Entity*& approach, engine::Entity*& delivery);

// A "fail" volume made to look like the place it is (a striped quay edge on
// the harbour, a striped no-entry patch with its signs elsewhere) and to say
// why it ends the mission.
void mark_failure(Shapes& shapes, engine::Entity& volume, const CityMission::Volume& v,
                  const CityMap& map, float lift);

// The arrows round in front of the trailer, in the order they are driven.
inline constexpr int kTurnArrows = 6;
std::string turn_arrow(int mission, int k);  // k from 1: "Mission3TurnArrow2"

// The route point at which a haul hitches its trailer (the one on its start
// spot), or -1 for a parking task.
int hitch_leg(const CityMission& mission);

}  // namespace scenes
