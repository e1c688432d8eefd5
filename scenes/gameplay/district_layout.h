#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/build/layout.h"
#include "scenes/build/street.h"

namespace scenes {

class Palette;

// The freight district as scenes/data/freight_district.json lays it out: the
// ground, the road network, paved areas and everything standing on them.
// Ground points are [x, z]; sizes are width (x), height (y), depth (z).
struct DistrictLayout {
  struct Road {
    glm::vec2 from, to;  // along one axis
  };
  struct Area {
    std::string name;
    glm::vec2 at, size;
    std::string material;
  };
  struct Block {  // a building, a pile, a hull: a solid box unless said otherwise
    std::string name;
    glm::vec3 at;  // the centre; buildings stand on the ground (y = height / 2)
    glm::vec3 size;
    float yaw = 0.0f;
    std::string material;
    std::string roof;   // buildings only; empty for none
    std::string doors;  // buildings only: the face with loading doors ("south" ...)
    bool solid = true;
  };
  struct Tank {
    std::string name;
    glm::vec2 at;
    float radius, height;
    std::string material;
  };
  using Stack = StreetStack;
  using Row = StreetRow;
  struct Line {
    glm::vec2 from, to;
  };

  glm::vec2 ground_from{-500.0f}, ground_to{500.0f};  // land; beyond it the map ends
  std::string ground_material = "grass";
  float road_width = 14.0f;
  std::vector<Road> roads;
  std::vector<Area> areas;
  bool has_water = false;
  glm::vec2 water_from{0.0f}, water_to{0.0f};
  std::vector<Block> buildings;
  std::vector<Tank> tanks;
  std::vector<Stack> stacks;
  std::vector<Block> boxes;
  std::vector<Line> fences;
  std::vector<Row> lamp_rows;
  std::vector<Row> tree_rows;
  std::vector<glm::vec2> cones;

  MapExtent map;

  static constexpr const char* kFile = "freight_district.json";
  // Bounds of what a district may ask for (counts, sizes, spacings).
  static constexpr size_t kMaxEntries = 2000;  // roads, buildings, boxes, rows ... each
  static constexpr size_t kMaxStacks = 50;
  static constexpr int kMaxStackSide = 12;  // rows or columns of a container stack
  static constexpr int kMaxTiers = 6;
  static constexpr float kMinSpacing = 1.0f;  // between the things of a row, metres
  static constexpr float kMaxSize = 2000.0f;  // a row's spacing, a fence's length, metres
  static constexpr int kMaxRowPoints = 500;
  static const DistrictLayout& game();
  // The district of a layout file: its "map" and "props" (traffic cones, kind
  // "cone") in the shared format, its ground, roads and buildings beside them.
  static DistrictLayout parse(const Layout& layout);

  // Every material the district names and the field naming it, for checking
  // against the palette before anything is built.
  struct NamedMaterial {
    std::string field;  // "boxes[3].material"
    std::string name;
  };
  std::vector<NamedMaterial> materials() const;
  // A DataError for the first material the palette does not have.
  void check_materials(const Palette& palette) const;

  // Where road lines cross or meet (one square of paving each).
  std::vector<glm::vec2> junctions() const;
  // The points of a row.
  static std::vector<glm::vec2> points_of(const Row& row);
};

}  // namespace scenes
