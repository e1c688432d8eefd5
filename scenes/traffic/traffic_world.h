#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Entity;
class PathFollower;
}  // namespace engine

namespace scenes {

struct TrafficCity;
class Shapes;

// What the city's scripts need of the built city (scenes/data/traffic_city.json).
struct TrafficWorld {
  struct Crossing {                      // a level crossing, for the crossing script (trainsxcript)
    engine::Entity* entity = nullptr;    // a trigger over the rail either side of the road
    engine::Entity* red = nullptr;       // the stop signal
    engine::Entity* green = nullptr;     // the go signal
    std::vector<engine::Entity*> lamps;  // six: 0, 2, 4 red, 1, 3, 5 green
    glm::vec2 at{0.0f};
  };
  struct Train {  // two trains run the rail, tagged "lights" (north track) and "lights1"
    engine::Entity* entity = nullptr;
    engine::PathFollower* follower = nullptr;
  };

  engine::Entity* root = nullptr;
  engine::Entity* boundry = nullptr;        // the closed road that mission 8 opens
  std::vector<engine::Entity*> door;        // the depot gate's six doors (clip players, off)
  std::vector<engine::Entity*> carts;       // the eight extra objects, hidden
  std::vector<engine::Entity*> toll_zones;  // "stop" volumes carrying their barriers
  engine::Entity* gate_barrier = nullptr;   // the volume at the depot's back gate
  engine::Entity* gate_arm = nullptr;       // its sliding gate, whose controller takes "open"
  std::vector<Crossing> crossings;
  std::vector<Train> trains;
  // The police checkpoint's marks: where the officer stands, the objects he
  // faces while talking and walking away, the police camera's place.
  engine::Entity* officer = nullptr;
  engine::Entity* talk = nullptr;
  engine::Entity* walk = nullptr;
  engine::Entity* police_camera = nullptr;
};

// Ground and water, roads with junctions and centre lines, paved areas,
// buildings, the rail line with two trains and its level crossings, the toll
// plaza, fuel stations, police checkpoint, the gated depot, parking lots, the
// harbour's stacks and cranes, lamps, trees, the eight carts (hidden) and the
// walls along the edge of the land. Buildings, walls, booths, pumps, posts and
// trunks are solid.
TrafficWorld build_traffic_world(Shapes& shapes, const TrafficCity& city);

}  // namespace scenes
