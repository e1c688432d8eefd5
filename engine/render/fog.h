#pragma once
#include <glm/glm.hpp>

namespace engine {

// Distance fog: colour = mix(surface, fog colour, 1 − exp(−(density·distance)²)).
struct Fog {
  bool on = false;
  glm::vec3 colour{0.7f, 0.75f, 0.8f};
  float density = 0.004f;
};

}  // namespace engine
