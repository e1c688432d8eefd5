#pragma once
#include <string>
#include <vector>

#include "engine/device/shadow_mode.h"

namespace engine {

// What one graphics quality level allows the drawing back end. Level 0 is for
// the smallest phones; 5 for desktops. Anti-aliasing and texture size are the
// expensive parts: changing them means rebuilding the frame buffers and
// reloading textures, so they can be left for later (Device::set_quality).
struct QualityLevel {
  std::string name;
  ShadowMode max_shadows;  // a light asking for more gets this
  int shadow_resolution;   // pixels a side of the shadow map; 0 without shadows
  float shadow_distance;   // metres from the camera that cast shadows
  int pixel_lights;        // lights lit per pixel; the rest per vertex
  float render_scale;      // of the screen resolution
  int anti_aliasing;       // samples per pixel (expensive)
  int texture_divisor;     // 1 full size, 2 half, 4 quarter (expensive)

  static const std::vector<QualityLevel>& table();
};

}  // namespace engine
