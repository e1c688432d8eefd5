#include "scenes/city/mission_guidance.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/entity.h"
#include "game/city/fail_reason.h"
#include "scenes/build/guide_arrows.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_data.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// Why a "fail" volume ends the mission, from where it lies on the map.
std::string fail_reason(const CityMission::Volume& v, const CityMap& map) {
  glm::vec2 lo = glm::min(map.water_from, map.water_to),
            hi = glm::max(map.water_from, map.water_to);
  if (glm::all(glm::greaterThanEqual(v.spot.at, lo)) && glm::all(glm::lessThanEqual(v.spot.at, hi)))
    return "YOU DROVE INTO THE HARBOUR";
  for (const auto& site : map.sites)
    if (site.kind == "ramp" && glm::length(site.spot.at - v.spot.at) < 20.0f)
      return "WRONG WAY: THAT RAMP IS ONE-WAY";
  return "YOU LEFT THE ROAD";
}

// A place that ends the mission looks like one: a striped band along a
// harbour's quay edge, a striped no-entry patch with its sign elsewhere.
void danger_marks(Shapes& s, Entity& e, const CityMission::Volume& v, const CityMap& map,
                  float lift) {
  float ground = -lift + 0.04f;
  if (fail_reason(v, map) == "YOU DROVE INTO THE HARBOUR") {
    // The volume's edge on the city's side (its local -x, facing west).
    float edge = -v.size.x * 0.5f;
    s.paint(&e, "Quay edge", "hazard", {edge - 1.0f, 0}, {2.0f, v.size.z}, 0.0f, ground);
    for (float z = -v.size.z * 0.5f + 10.0f; z < v.size.z * 0.5f; z += 24.0f)
      s.mesh(&e, "Quay bollard", Primitive::cylinder, "tank_red", {edge - 1.0f, -lift + 0.5f, z},
             {0.5f, 1.0f, 0.5f});
    return;
  }
  s.paint(&e, "No entry", "hazard", {0, 0}, {v.size.x, v.size.z}, 0.0f, ground);
  for (float x : {-v.size.x * 0.5f, v.size.x * 0.5f}) {
    s.mesh(&e, "Sign post", Primitive::cylinder, "post", {x, -lift + 1.6f, 0}, {0.2f, 3.2f, 0.2f});
    s.mesh(&e, "No entry sign", Primitive::cylinder, "tank_red", {x, -lift + 3.4f, 0},
           {1.4f, 0.1f, 1.4f}, {90, 0, 0});
    s.mesh(&e, "Sign bar", Primitive::box, "paint_white", {x, -lift + 3.4f, 0.07f},
           {1.0f, 0.25f, 0.02f});
  }
}

// The way's points after its first, with arrows between them no further apart than
// `step`, so one is always in sight.
std::vector<glm::vec2> along(const std::vector<glm::vec2>& way, float step) {
  std::vector<glm::vec2> out;
  for (size_t i = 1; i < way.size(); ++i) {
    glm::vec2 a = way[i - 1], b = way[i];
    int pieces = static_cast<int>(std::ceil(glm::length(b - a) / step));
    for (int k = 1; k < pieces; ++k) out.push_back(glm::mix(a, b, float(k) / float(pieces)));
    out.push_back(b);
  }
  return out;
}

constexpr float kArrowsEvery = 40.0f;  // metres
// The turn in front of a trailer stays on its street: kerbside posts (a level
// crossing's) stand just off the carriageway.
constexpr float kStreetTurn = 0.55f;

glm::vec2 heading_of(const CitySpot& sp) {
  float r = glm::radians(sp.heading);
  return {std::sin(r), std::cos(r)};
}

}  // namespace

void build_mission_guidance(Shapes& s, Entity& layout, int n, const CityMission& m,
                            const CityMap& map, Entity*& approach_out, Entity*& delivery_out) {
  std::string name = "Mission" + std::to_string(n);
  Entity& approach = s.group(&layout, name + "ApproachWay");
  Entity& delivery = s.group(&layout, name + "DeliveryWay");
  int hitch = hitch_leg(m);
  size_t from = 0;
  if (hitch > 0) {
    // To the trailer: along the route up to where it turns in, then round in
    // front of the trailer's nose, ending on its line facing away from it.
    std::vector<glm::vec2> way(m.route.begin(), m.route.begin() + hitch);
    glm::vec2 before = way.size() > 1 ? way[way.size() - 2] : way.back() - heading_of(m.truck);
    glm::vec2 h = heading_of(m.trailer_spot);
    std::vector<glm::vec2> turn = turn_round(m.trailer_spot.at, h, before, way.back(), kStreetTurn);
    // A level crossing's posts stand in the way of a turn across the rail:
    // then the turn is made beyond it.
    if (std::abs(h.y) > 0.5f) {
      float rail = (map.rail_z - m.trailer_spot.at.y) / h.y;  // metres ahead of the trailer
      constexpr float kClear = 12.0f, kNearest = 19.0f, kFarthest = 56.0f;
      if (rail > 0.0f && rail < kFarthest + kClear)
        for (glm::vec2& p : turn) p += h * (rail + kClear - kNearest);
    }
    way.push_back(turn.front());
    std::vector<glm::vec2> points = along(way, kArrowsEvery);
    points.pop_back();  // the turn's first arrow stands there
    guide_arrows(s, approach, name + "ApproachArrow", points, turn.front(), "guide");
    guide_arrows(s, approach, name + "TurnArrow", turn, m.trailer_spot.at, "guide");
    // The trailer itself, last of the way: backed toward, the truck meets the
    // coupled pose on the way; it goes with the arrows once the trailer is on.
    s.group(&approach, name + "TrailerMarker", {m.trailer_spot.at.x, 0.0f, m.trailer_spot.at.y});
    from = static_cast<size_t>(hitch);
  }
  std::vector<glm::vec2> way(m.route.begin() + static_cast<long>(from), m.route.end());
  std::vector<glm::vec2> points = along(way, kArrowsEvery);
  if (!points.empty()) points.pop_back();  // the finish's beacon stands there
  guide_arrows(s, delivery, name + "DeliveryArrow", points, m.end.at, "guide_delivery");
  approach.set_shown(false);
  delivery.set_shown(false);
  approach_out = &approach;
  delivery_out = &delivery;
}

void mark_failure(Shapes& s, Entity& volume, const CityMission::Volume& v, const CityMap& map,
                  float lift) {
  volume.add<game::FailReason>().why = fail_reason(v, map);
  danger_marks(s, volume, v, map, lift);
}

int hitch_leg(const CityMission& m) {
  bool haul = false;
  for (const auto& v : m.volumes) haul = haul || v.tag == "attach";
  if (!haul) return -1;
  for (size_t k = 1; k < m.route.size(); ++k)
    if (glm::length(m.route[k] - m.start.at) < 0.5f) return static_cast<int>(k);
  return -1;
}

std::string turn_arrow(int mission, int k) {
  return "Mission" + std::to_string(mission) + "TurnArrow" + std::to_string(k);
}

}  // namespace scenes
