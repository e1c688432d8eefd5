#pragma once
#include <vector>

#include "scenes/build/city_hud.h"

namespace scenes {

struct CityMap;

// The city's roads, water and rail drawn small for the minimap.
std::vector<MapRect> city_map_rects(const CityMap& m);

}  // namespace scenes
