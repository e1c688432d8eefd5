/*
 * Holds the quality levels in one table, built on the first call and shared by reference. A level
 * number is the row's index, so row order matters.
 */
#include "engine/device/quality_level.h"

namespace engine {

const std::vector<QualityLevel>& QualityLevel::table() {
  static const std::vector<QualityLevel> levels = {
      {"Lowest", ShadowMode::none, 0, 0, 0, 0.6f, 1, 4},
      {"Low", ShadowMode::none, 0, 0, 1, 0.75f, 1, 2},
      {"Medium", ShadowMode::hard, 1024, 40, 2, 1.0f, 1, 1},
      {"High", ShadowMode::soft, 2048, 70, 2, 1.0f, 2, 1},
      {"Higher", ShadowMode::soft, 2048, 120, 3, 1.0f, 4, 1},
      {"Highest", ShadowMode::soft, 4096, 150, 4, 1.0f, 8, 1},
  };
  return levels;
}

}  // namespace engine
