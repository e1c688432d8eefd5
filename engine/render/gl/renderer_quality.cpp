/*
 * Recognises CPU rasterizers by name, gives the highest quality level for a renderer, and caps a
 * chosen level by that ceiling. Parts that hold does not name pass through from the chosen level.
 */
#include "engine/render/gl/renderer_quality.h"

#include <algorithm>

namespace engine {

bool RendererQuality::software(const std::string& renderer_name) {
  for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
    if (renderer_name.find(cpu) != std::string::npos) return true;
  return false;
}

int RendererQuality::ceiling(bool software) {
  return software ? kSoftwareCeiling : static_cast<int>(QualityLevel::table().size()) - 1;
}

QualityLevel RendererQuality::hold(const QualityLevel& q, const QualityLevel& ceiling) {
  QualityLevel out = q;
  out.max_shadows = std::min(q.max_shadows, ceiling.max_shadows);
  out.shadow_resolution = std::min(q.shadow_resolution, ceiling.shadow_resolution);
  out.shadow_distance = std::min(q.shadow_distance, ceiling.shadow_distance);
  out.pixel_lights = std::min(q.pixel_lights, ceiling.pixel_lights);
  out.render_scale = std::min(q.render_scale, ceiling.render_scale);
  out.anti_aliasing = std::min(q.anti_aliasing, ceiling.anti_aliasing);
  // A larger divisor means smaller textures, so the cap is a maximum here: 1 held to a ceiling of
  // 2 becomes 2.
  out.texture_divisor = std::max(q.texture_divisor, ceiling.texture_divisor);
  return out;
}

}  // namespace engine
