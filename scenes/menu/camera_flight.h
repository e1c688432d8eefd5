#pragma once
#include <glm/glm.hpp>

#include "engine/runtime/behaviour.h"

namespace scenes {

// Flies its entity (a camera) from one point to another while looking from
// one target to another, eased at both ends, starting over each time it is
// shown: the intro's sweeps through the garage.
class CameraFlight : public engine::Behaviour {
 public:
  glm::vec3 from{0.0f}, to{0.0f};
  glm::vec3 look_from{0.0f}, look_to{0.0f};
  double seconds = 5.0;

  void on_shown() override;
  void on_update() override;

 private:
  void place(double t);
  double elapsed_ = 0.0;
};

}  // namespace scenes
