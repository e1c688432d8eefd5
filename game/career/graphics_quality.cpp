/*
 * Tests the memory bands from the top down; an empty result means no level is chosen.
 */
#include "game/career/graphics_quality.h"

namespace game {

std::optional<int> quality_for_memory(long long mb) {
  if (mb > 6000) return 5;
  if (mb > 2050 && mb <= 4999) return 0;
  if (mb < 2050) return 0;
  return std::nullopt;
}

}  // namespace game
