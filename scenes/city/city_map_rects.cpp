/*
 * Turns the map's measures into coloured rectangles, each a centre and a size, in the order water,
 * roads, rail.
 */
#include "scenes/city/city_map_rects.h"

#include "scenes/city/city_data.h"

namespace scenes {

std::vector<MapRect> city_map_rects(const CityMap& m) {
  std::vector<MapRect> out;
  out.push_back({"Water",
                 (m.water_from + m.water_to) * 0.5f,
                 glm::abs(m.water_to - m.water_from),
                 {0.15f, 0.3f, 0.5f, 1}});
  // Half a road is added at each end so the corners close: ring 400 and width 12 give 812.
  for (float x : m.x_lines())
    out.push_back({"Road", {x, 0}, {m.road_width, 2 * m.ring + m.road_width}, kMapRoad});
  for (float z : m.z_lines())
    out.push_back({"Road", {0, z}, {2 * m.ring + m.road_width, m.road_width}, kMapRoad});
  out.push_back({"Rail", {0, m.rail_z}, {2 * m.ring, 3}, {0.45f, 0.3f, 0.2f, 1}});
  return out;
}

}  // namespace scenes
