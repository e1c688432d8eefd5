#pragma once
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

struct CityMap;
struct CityMission;
class Shapes;

// What the mission scripts need of the built city.
struct CityAnchors {
  engine::Entity* root = nullptr;
  engine::Entity* boundary = nullptr;   // the road-closed barrier mission 8 takes away
  std::vector<engine::Entity*> doors;   // the depot gate's six doors
  engine::Entity* policeman = nullptr;  // the officer of the checkpoint
  engine::Entity* police_camera_spot = nullptr;
  // Every checkpoint's officer and camera spot and every gate's doors, in the
  // order of the map's sites; the ones above are the running mission's.
  std::vector<engine::Entity*> policemen, police_camera_spots;
  std::vector<std::vector<engine::Entity*>> gates;
};

// Ground, roads and junctions, blocks of buildings, the rail line and its
// crossings, the harbour, street lamps and trees, and the sites: toll plaza,
// fuel stations, police checkpoint, the gated depot, the parking lots.
CityAnchors build_city_map(Shapes& shapes, const CityMap& map);
// The districts' blocks (each style its own buildings), their landmarks and
// the name signs, under the city's root.
void build_city_districts(Shapes& shapes, engine::Entity& root, const CityMap& map);

// Sets the officer, camera spot and doors the mission's police stop and gate
// use: those of the sites nearest its "police" and "opndor" volumes (the
// first of each when it has none).
void choose_mission_sites(CityAnchors& city, const CityMap& map, const CityMission& mission);

}  // namespace scenes
