#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

// A procedural sky: colours at the zenith, the horizon and below it, a sun
// disc, and the two values a day-night cycle fades: exposure (brightness) and
// atmosphere thickness (how much the air scatters: thin reads deep blue,
// thick reads hazy and warm).
class SkyMaterial {
 public:
  explicit SkyMaterial(std::string name) : name_(std::move(name)) {}
  static std::shared_ptr<SkyMaterial> day();
  static std::shared_ptr<SkyMaterial> night();

  const std::string& name() const { return name_; }
  float exposure() const { return exposure_; }
  void set_exposure(float e) { exposure_ = glm::max(e, 0.0f); }
  float atmosphere_thickness() const { return atmosphere_; }
  void set_atmosphere_thickness(float t) { atmosphere_ = glm::clamp(t, 0.0f, 5.0f); }

  glm::vec3 zenith{0.25f, 0.45f, 0.85f};
  glm::vec3 horizon{0.75f, 0.85f, 0.95f};
  glm::vec3 ground{0.35f, 0.33f, 0.3f};
  float sun_size = 0.04f;  // of the sky's width
  bool stars = false;

  // The colour seen looking along `direction` (y up), for back ends and tests.
  glm::vec3 colour_towards(glm::vec3 direction) const;
  std::string describe() const;

 private:
  std::string name_;
  float exposure_ = 1.0f;
  float atmosphere_ = 1.0f;
};

using SkyPtr = std::shared_ptr<SkyMaterial>;

}  // namespace engine
