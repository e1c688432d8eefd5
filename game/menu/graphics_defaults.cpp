/*
 * Maps memory to graphics levels, larger limit first; 3072 MB gives {1, 1}.
 */
#include "game/menu/graphics_defaults.h"

namespace game {

CityGraphics city_graphics_for_memory(long long mb) {
  if (mb > 3072) return {2, 2};
  if (mb > 2050) return {1, 1};
  return {0, 0};
}

}  // namespace game
