#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Entity;
class PathFollower;
}  // namespace engine

namespace game {
class LaneTraffic;
}

namespace scenes {

class Shapes;
struct TrafficLayouts;
struct LevelRecord;

// The city's traffic: cars, vans and buses on the engine kit's path follower,
// each with a kinematic body, a box that stops the truck, a trigger volume a
// little larger (for the yielding script, TrafficControl), the tag "Car", and
// wheels that spin (Rotate) while it drives.
struct LaneVehicle {
  engine::Entity* entity = nullptr;
  engine::PathFollower* follower = nullptr;  // none in the traffic mode: its lanes move them
  std::vector<engine::Entity*> wheels;       // four, six on a bus
  std::string kind;
};

// The traffic mode's levels, each laid out hidden (the light set-up shows one).
struct TrafficLevelSet {
  struct Level {
    engine::Entity* root = nullptr;  // children "truckpos", "finish", the volumes, the barriers
    std::vector<LaneVehicle> vehicles;
    game::LaneTraffic* traffic = nullptr;   // drives the vehicles round its lanes
    std::vector<engine::Entity*> barriers;  // for the vehicle barrier script
  };
  std::vector<Level> levels;
  std::vector<engine::Entity*> roots() const;
};

class TrafficBuilder {
 public:
  static const std::vector<std::string>& kinds();  // "car", "van", "bus"
  // The looks of a vehicle of `kind` under `parent` (no body): for parked
  // cars and the car carrier's load too. Its wheels are returned.
  static std::vector<engine::Entity*> model(Shapes& shapes, engine::Entity& parent,
                                            const std::string& kind, const std::string& paint);
  // A vehicle driving `path` (ground points, looping when `loop`) at `speed`
  // m/s, starting `start` of the way round (0 to 1).
  static LaneVehicle vehicle(Shapes& shapes, engine::Entity* parent, const std::string& name,
                             const std::string& kind, const std::vector<glm::vec2>& path,
                             float speed, float start, bool loop = true);
  // The city's traffic for a mission: `count` vehicles over the shared loops of
  // traffic_levels.json, spread evenly, kinds and paints in turn.
  static std::vector<LaneVehicle> city(Shapes& shapes, engine::Entity* parent,
                                       const TrafficLayouts& traffic, int count);
  // Every traffic-mode level: its spots, the markers "Level1Way1",
  // "Level1Way2" ... (level 1's; "Level2Way1" ... level 2's) of
  // its way's turns and lane changes, its volumes, barriers and "cars"
  // vehicles spread over its "traffic_..." lanes (closed loops, their corners
  // rounded), driven by the level's LaneTraffic with a stop line before each
  // of `junctions` they pass.
  static TrafficLevelSet levels(Shapes& shapes, const TrafficLayouts& traffic,
                                const std::vector<glm::vec2>& junctions = {});
  // A vehicle's body, box, yield volume, tag and looks at `at`, not moving.
  static LaneVehicle body(Shapes& shapes, engine::Entity* parent, const std::string& name,
                          const std::string& kind, glm::vec3 at, float yaw);
  // Half its width and half its length; its share of the lane's speed.
  static glm::vec2 footprint(const std::string& kind);
  static float pace(const std::string& kind);
  // The closed loop with each corner turned as a curve of `radius`.
  static std::vector<glm::vec2> rounded(const std::vector<glm::vec2>& loop, float radius);
  // A barrier arm across a traffic lane for the vehicle barrier script
  // (TRAFFICMODE1): a trigger volume with a kinematic body; its first child
  // "Barrier" is the shared library's barrier, its controller on "Animon", "Animoff".
  static engine::Entity& vehicle_barrier(Shapes& shapes, engine::Entity* parent, glm::vec2 at,
                                         float yaw, float width);

 private:
  static std::vector<LaneVehicle> lane_cars(Shapes& shapes, engine::Entity& root,
                                            game::LaneTraffic& traffic, const LevelRecord& level,
                                            const std::vector<glm::vec2>& junctions);
};

}  // namespace scenes
