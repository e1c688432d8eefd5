#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/behaviour.h"

namespace game {

// A fixed camera with a second place for a portrait screen, where the
// landscape framing would leave its subject off the narrow view: it moves
// between the two whenever the screen turns. The landscape place is the
// camera's own at start.
class PortraitFraming : public engine::Behaviour {
 public:
  glm::vec3 position{0.0f};
  glm::vec3 target{0.0f};
  float fieldOfView = 45.0f;  // vertical, degrees

  void on_start() override { apply(); }
  void on_late_update() override { apply(); }

 private:
  void apply();
  bool captured_ = false;
  bool portrait_ = false;
  glm::vec3 landscape_position_{0.0f};
  glm::quat landscape_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float landscape_fov_ = 60.0f;
};

}  // namespace game
