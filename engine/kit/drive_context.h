#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where the vehicle is and how it moves, for sources that steer by it.
struct DriveContext {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
  float speed = 0.0f;  // metres per second along forward; negative when backing up
  float dt = 0.0f;
  bool towing = false;  // a trailer is coupled
};

}  // namespace engine
