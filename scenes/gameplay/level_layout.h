#pragma once
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scenes {

// A place on the ground and the way something there faces: yaw in degrees,
// 0 north (+Z), 90 east (+X).
struct GroundSpot {
  glm::vec2 at{0.0f};
  float yaw = 0.0f;

  glm::vec3 position(float height = 0.0f) const { return {at.x, height, at.y}; }
  // The unit heading on the ground.
  glm::vec2 heading() const;
  // The point `ahead` metres in front and `right` metres to its right.
  glm::vec2 offset(float ahead, float right = 0.0f) const;
};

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
  static std::vector<LevelLayout> parse(const nlohmann::json& doc);
};

}  // namespace scenes
