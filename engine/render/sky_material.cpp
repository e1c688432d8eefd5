/*
 * Builds the day and night skies, and gives the colour in a direction by blending three colours
 * according to height and scaling the result by exposure.
 */
#include "engine/render/sky_material.h"

#include <cstdio>

namespace engine {

std::shared_ptr<SkyMaterial> SkyMaterial::day() { return std::make_shared<SkyMaterial>("day"); }

std::shared_ptr<SkyMaterial> SkyMaterial::night() {
  auto sky = std::make_shared<SkyMaterial>("night");
  sky->zenith = {0.01f, 0.02f, 0.07f};
  sky->horizon = {0.06f, 0.08f, 0.16f};
  sky->ground = {0.03f, 0.03f, 0.04f};
  sky->sun_size = 0.02f;  // the moon
  sky->stars = true;
  return sky;
}

glm::vec3 SkyMaterial::colour_towards(glm::vec3 direction) const {
  glm::vec3 d = glm::normalize(direction);
  glm::vec3 c;
  if (d.y >= 0) {
    // Thicker air spreads the horizon's haze higher up the sky.
    float t = glm::pow(d.y, 0.5f / glm::max(atmosphere_, 0.05f));
    c = glm::mix(horizon, zenith, t);
  } else {
    // Below the horizon the blend is four times as steep as the drop: at d.y = -0.1 it is 0.4, and
    // from -0.25 down the result is all ground.
    c = glm::mix(horizon, ground, glm::min(1.0f, -d.y * 4.0f));
  }
  return c * exposure_;
}

std::string SkyMaterial::describe() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "sky '%s' exposure %.2f atmosphere %.2f", name_.c_str(), exposure_,
                atmosphere_);
  return buf;
}

}  // namespace engine
