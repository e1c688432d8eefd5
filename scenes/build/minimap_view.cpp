/*
 * Copies the minimap's current mapping, marker, route and distance onto interface entities at each
 * late update. The segments are placed in metres and rely on the layer's transform to land on the
 * map, while the marker takes map coordinates directly. Without a map or a target everything stays
 * as it was.
 */
#include "scenes/build/minimap_view.h"

#include <cmath>
#include <string>

#include "engine/kit/minimap.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace scenes {

namespace {
constexpr float kLineWidth = 6.0f;  // metres on the map
}  // namespace

void MinimapView::on_late_update() {
  engine::Minimap* m = map.get();
  if (!m || !m->target) return;
  if (engine::Entity* l = layer.get()) {
    // The map is a turn, a scale and a shift: read them off two mapped points.
    glm::vec2 o = m->to_map(glm::vec3(0.0f));
    // One metre east, as mapped: its angle is the turn and its length the scale, so (0, 2) means
    // 90 degrees and 2 map units a metre.
    glm::vec2 ex = m->to_map(glm::vec3(1.0f, 0.0f, 0.0f)) - o;
    float k = glm::length(ex);
    l->set_local_position(glm::vec3(o, 0.0f));
    l->set_local_rotation(glm::angleAxis(std::atan2(ex.y, ex.x), glm::vec3(0, 0, 1)));
    l->set_local_scale(glm::vec3(k, k, 1.0f));
  }
  bool route = m->has_route();
  if (engine::Entity* e = marker.get()) {
    e->set_shown(route);
    if (route) e->set_local_position(glm::vec3(m->marker(), 0.0f));
  }
  std::vector<glm::vec3> way = m->way();
  for (size_t i = 0; i < segments.size(); ++i) {
    engine::Entity* seg = segments[i].get();
    if (!seg) continue;
    // Four points need three pieces, segments 0 to 2; the rest are hidden. A way with more pieces
    // than segments is drawn only as far as they reach.
    bool used = i + 1 < way.size();
    seg->set_shown(used);
    if (!used) continue;
    glm::vec2 a{way[i].x, way[i].z}, b{way[i + 1].x, way[i + 1].z};
    glm::vec2 d = b - a;
    seg->set_local_position(glm::vec3((a + b) * 0.5f, 0.0f));
    seg->set_local_rotation(glm::angleAxis(std::atan2(d.y, d.x), glm::vec3(0, 0, 1)));
    // The added width reaches half a width past each end, so pieces overlap at corners: 20 m
    // between points gives a piece 26 long.
    if (auto* r = seg->get<engine::Rect>()) r->set_size({glm::length(d) + kLineWidth, kLineWidth});
  }
  if (engine::Label* d = distance.get())
    d->text = route ? std::to_string(static_cast<int>(std::lround(m->distance()))) + " m" : "";
}

}  // namespace scenes
