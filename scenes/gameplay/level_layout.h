#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "scenes/build/layout.h"

namespace scenes {

// One semi-truck level as scenes/data/gameplay_levels.json lays it out.
struct LevelLayout {
  std::string name;
  GroundSpot truck;
  GroundSpot trailer;
  std::string cargo;
  std::vector<glm::vec2> approach;  // guide arrows from the truck toward the trailer
  std::vector<glm::vec2> delivery;  // guide arrows from the trailer to the parking point
  GroundSpot parking;
  int reward = 0;
};

class LevelLayouts {
 public:
  static constexpr const char* kFile = "gameplay_levels.json";
  // The levels of the game's data file, in play order.
  static const std::vector<LevelLayout>& all();
  // The semi-truck levels of a layout file: each names its "truck", "trailer"
  // and "parking" spots, its "approach" and "delivery" routes and the cargo it
  // shows; a missing one or an unknown cargo is a DataError.
  static std::vector<LevelLayout> parse(const Layout& layout);
};

}  // namespace scenes
