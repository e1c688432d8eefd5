#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Entity;
class PathFollower;
}  // namespace engine

namespace game {
class TrafficFlow;
}

namespace scenes {

struct CityAnchors;
struct CityHud;
struct CityMap;
class Shapes;
class UiBuilder;

// A car, van or bus of the city's traffic: a kinematic body on the kit's path
// follower, a box that stops the truck while the car stands and, a little
// larger and reaching ahead, the volume in which it yields to the truck
// (TrafficControl); it opens toll
// lanes by itself (trafficScript). Its wheels spin (Rotate) while it drives.
struct TrafficVehicle {
  engine::Entity* entity = nullptr;
  engine::BoxCollider* body = nullptr;  // solid while it stands (TrafficFlow)
  engine::PathFollower* follower = nullptr;
  std::vector<engine::Entity*> wheels;
};

// What the city's roadside gives the rest of the scene.
struct Roadside {
  std::vector<engine::Entity*> traffic;  // two groups: the ring's and the avenues' vehicles
  std::vector<TrafficVehicle> vehicles;
  game::TrafficFlow* flow = nullptr;  // sets every vehicle's speed
  engine::Entity* train = nullptr;
  std::vector<engine::Entity*> crossings;  // one per road over the rail
  engine::Entity* porter = nullptr;
  std::vector<engine::Entity*> guards;
  engine::Entity* tractor_point = nullptr;
};

// Cars, vans and buses round lane loops of the city's roads, both ways, their
// speeds set by one flow (TrafficFlow); `share` (0 ... 1) of the full traffic
// runs, at least one vehicle on every loop; the traffic lights of the main
// junctions; and the toll plaza's own lane for them, with its barrier.
void build_city_traffic(Shapes& shapes, const CityMap& map, float share, Roadside& out);
// The train going up and down the rail line and, at every road over it, a
// crossing that turns to stop for 12 s when the train comes (the traffic
// stops at it too).
void build_city_crossings(Shapes& shapes, const CityMap& map, Roadside& out);
// Cars parked along the town's pavements and people walking round its blocks.
void build_city_street_life(Shapes& shapes, const CityMap& map);
// The police stop's officer, the station porter with his bag, and the depot's
// saluting guards.
void build_city_people(Shapes& shapes, const CityMap& map, const CityAnchors& city, Roadside& out);
// The depot yard's forklift, sliding gate and arrow sign, checkpoints on the
// ring road, the marker over the map following the truck, and the HUD's
// forklift, headlight and brake buttons.
void build_city_yard(Shapes& shapes, UiBuilder& ui, const CityHud& hud, const CityMap& map,
                     const std::vector<engine::Entity*>& trucks, Roadside& out);

}  // namespace scenes
