#pragma once
#include <vector>

namespace engine {
class Entity;
}

namespace scenes {

struct CityMap;
class Shapes;

// What the mission scripts need of the built city.
struct CityAnchors {
  engine::Entity* root = nullptr;
  engine::Entity* boundary = nullptr;   // the road-closed barrier mission 8 takes away
  std::vector<engine::Entity*> doors;   // the depot gate's six doors
  engine::Entity* policeman = nullptr;  // the officer of the checkpoint
  engine::Entity* police_camera_spot = nullptr;
};

// Ground, roads and junctions, blocks of buildings, the rail line and its
// crossings, the harbour, street lamps and trees, and the sites: toll plaza,
// fuel stations, police checkpoint, the gated depot, the parking lots.
CityAnchors build_city_map(Shapes& shapes, const CityMap& map);
// The districts' blocks (each style its own buildings), their landmarks and
// the name signs, under the city's root.
void build_city_districts(Shapes& shapes, engine::Entity& root, const CityMap& map);

}  // namespace scenes
