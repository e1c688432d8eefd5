#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/device/shadow_mode.h"
#include "engine/runtime/component.h"

namespace engine {

// A light on its entity. A directional light (the sun) shines along the
// entity's +Z from infinitely far; a point light spreads from the entity out to
// `range`; a spot light is a cone of `spot_angle` along +Z.
class Light : public Component {
 public:
  const void* live_list() const override { return live_list_key<Light>(); }
  enum class Type { directional, point, spot };

  Type type = Type::directional;
  bool enabled = true;
  glm::vec3 colour{1.0f};
  ShadowMode shadows = ShadowMode::none;

  float intensity() const { return intensity_; }
  void set_intensity(float i) { intensity_ = glm::max(i, 0.0f); }
  float range() const { return range_; }
  void set_range(float r) { range_ = glm::max(r, 0.0f); }
  float spot_angle() const { return spot_angle_; }
  void set_spot_angle(float degrees) { spot_angle_ = glm::clamp(degrees, 1.0f, 179.0f); }

  bool active() const { return enabled && is_live(); }
  std::string describe() const override;

 private:
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spot_angle_ = 30.0f;
};

}  // namespace engine
