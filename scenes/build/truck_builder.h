#pragma once
#include <glm/glm.hpp>
#include <string>

namespace engine {
class Scene;
class Trailer;
class Vehicle;
}  // namespace engine

namespace scenes {

// Builds the game's standard tractor unit and semi-trailer: bodies, boxes, wheels
// with their entities, and the coupling points, tuned together. Scenes place
// their art under the entities made here. Origins sit on the ground under the
// middle of each vehicle, noses toward +Z.
class TruckBuilder {
 public:
  static constexpr float kTruckMass = 8000.0f;
  static constexpr float kTrailerMass = 5000.0f;
  static constexpr glm::vec3 kFifthWheel{0.0f, 1.3f, -1.9f};
  static constexpr glm::vec3 kKingpin{0.0f, 1.3f, 4.8f};

  static engine::Vehicle& truck(engine::Scene& scene, const std::string& name, glm::vec3 position,
                                float yaw_degrees = 0.0f);
  static engine::Trailer& trailer(engine::Scene& scene, const std::string& name, glm::vec3 position,
                                  float yaw_degrees = 0.0f);
  // Where a trailer's origin goes for its kingpin to sit over a truck's fifth
  // wheel, both facing yaw_degrees; `gap` moves it back that far.
  static glm::vec3 trailer_behind(glm::vec3 truck_position, float yaw_degrees, float gap = 0.0f);
};

}  // namespace scenes
