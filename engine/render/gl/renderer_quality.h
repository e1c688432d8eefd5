#pragma once
#include <string>

#include "engine/device/quality_level.h"

namespace engine {

// What quality a renderer can carry. On a CPU rasterizer every pixel, sample
// and shadow texel is paid for by the processor the game runs on, so the
// levels above a ceiling would stall the frame; the level the game chose (by
// memory) is held to that ceiling part by part, so the memory rules still
// choose among the levels the renderer carries.
struct RendererQuality {
  // The driver's renderer string names a CPU rasterizer.
  static bool software(const std::string& renderer_name);
  // The highest level drawn at a steady frame rate on such a renderer.
  static constexpr int kSoftwareCeiling = 1;
  static int ceiling(bool software);
  // Each part of q, at most what the ceiling level allows.
  static QualityLevel hold(const QualityLevel& q, const QualityLevel& ceiling);
};

}  // namespace engine
