#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/build/layout.h"
#include "scenes/build/street.h"

namespace scenes {

class Palette;

// The traffic mode's city as scenes/data/traffic_city.json lays it out. Roads
// are centre-lines with a width (routes and traffic follow them); areas are
// paved ground, some of it drivable (lots, the depot yard, the quay); the
// places (toll plaza, fuel stations, police checkpoint, depot, crossings) are
// given by where they stand. The file's shared triggers (the toll zones),
// spots (the officer's marks) and routes (the rail line) are the map's too.
struct TrafficCity {
  using Road = StreetRoad;
  struct Area {
    std::string name;
    glm::vec2 from, to;  // south-west and north-east corners
    std::string material;
    bool drive = false;  // a truck may drive on it
  };
  struct Building {
    glm::vec2 at;
    glm::vec3 size;
    std::string material, roof;
  };
  struct Line {
    glm::vec2 from, to;
  };
  using Row = StreetRow;  // things every `every` metres along a line, both ends included
  struct Place {
    std::string name;
    glm::vec2 at;
    float yaw = 0.0f;
    int side = 1;  // fuel stations: the side of the road the pumps stand on (1 left, -1 right)
  };
  struct Stack {
    glm::vec2 at;
    int rows, cols, tiers;
  };
  struct Depot {
    glm::vec2 gate;
    float yaw = 90.0f;  // the way into the yard
    int doors = 6;
    float width = 24.0f;
    glm::vec2 back_gate{0.0f};  // the sliding gate to the street behind, in the yard's wall
    float back_width = 12.0f;
  };
  struct Barrier {
    glm::vec2 at;
    float yaw = 0.0f;
    float width = 16.0f;
  };

  glm::vec2 ground_from{-500.0f}, ground_to{500.0f};
  std::string ground_material = "grass";
  glm::vec2 water_from{0.0f}, water_to{0.0f};
  std::vector<Road> roads;
  std::vector<Area> areas;
  std::vector<Building> buildings;
  std::vector<Line> walls;
  Line rail;
  Place toll_plaza;
  float toll_width = 18.0f;
  std::vector<Place> fuel_stations;
  Place police;
  Depot depot;
  std::vector<Area> parking_lots;
  std::vector<Stack> stacks;
  std::vector<Place> cranes;
  Barrier boundry;
  std::vector<Place> carts;  // name = kind
  std::vector<Row> lamp_rows, tree_rows;
  LevelRecord shared;  // the toll zones, the officer's marks, the rail line
  MapExtent map;

  static constexpr const char* kFile = "traffic_city.json";
  static constexpr size_t kMaxEntries = 2000;
  static constexpr size_t kCarts = 8;
  static constexpr int kMaxRowPoints = 500;
  static constexpr float kMinSpacing = 1.0f;
  static constexpr int kMaxStackSide = 12, kMaxTiers = 6;
  // What a cart may be.
  static const std::vector<std::string>& cart_kinds();

  static const TrafficCity& game();
  static TrafficCity parse(const Layout& layout);
  // A DataError for the first material the palette does not have.
  void check_materials(const Palette& palette) const;

  // On a road (within its width less `margin`) or on a drivable area.
  bool drivable(glm::vec2 p, float margin = 0.0f) const;
  // Inside a building's footprint or across a wall.
  bool blocked(glm::vec2 p) const;
  // Where roads cross or meet.
  std::vector<glm::vec2> junctions() const;
  // Where the rail line crosses a road, and that road.
  struct Crossing {
    glm::vec2 at;
    const Road* road;
  };
  std::vector<Crossing> level_crossings() const;
  static std::vector<glm::vec2> points_of(const Row& row);
};

}  // namespace scenes
