#include "scenes/city/city_missions_builder.h"

#include <cmath>
#include <string>

#include "engine/kit/trailer.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "game/city/fail_reason.h"
#include "scenes/build/barriers.h"
#include "scenes/build/cargo_builder.h"
#include "scenes/build/guide_arrows.h"
#include "scenes/build/shapes.h"
#include "scenes/build/truck_builder.h"
#include "scenes/city/city_data.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// Where the trailers wait, hidden, before a mission places its own.
constexpr glm::vec3 kTrailerPark{0.0f, 0.0f, -2000.0f};

Entity& at_spot(Shapes& s, Entity& parent, const std::string& name, const CitySpot& sp) {
  return s.group(&parent, name, {sp.at.x, 0.0f, sp.at.y}, sp.heading);
}

void toll_barrier(Shapes& s, Entity& volume, const CityMission::Volume& v) {
  // The zone's first child holds the barrier, whose own entity carries the
  // controller: the first child's first child. It stands past the zone's far
  // edge, so a truck held in the zone waits clear of the arm.
  float half = v.size.x * 0.5f;
  float lift = Shapes::kSolidFloor + v.size.y * 0.5f;
  Entity& holder = s.group(&volume, "Barrier holder", {0.0f, -lift, v.size.z * 0.5f + 4.0f});
  Entity& barrier = Barriers::toll_barrier(s, &holder, "Toll barrier", {-half - 0.4f, 0.0f, 0.0f},
                                           0.0f, v.size.x + 0.2f);
  // The zone's drag holds the truck, not the arm: trucks come through it both ways.
  std::vector<engine::BoxCollider*> solid;
  barrier.collect_in_children(solid, true);
  for (auto* c : solid) c->set_enabled(false);
}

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

void volume(Shapes& s, Entity& layout, int mission, int k, const CityMission::Volume& v,
            const CityMap& map) {
  float lift = Shapes::kSolidFloor + v.size.y * 0.5f;
  Entity& e =
      s.group(&layout, "Mission" + std::to_string(mission) + " " + v.tag + " " + std::to_string(k),
              {v.spot.at.x, lift, v.spot.at.y}, v.spot.heading);
  e.set_tag(v.tag);
  e.add<engine::BoxCollider>(v.size, glm::vec3(0.0f), true);
  if (v.barrier) toll_barrier(s, e, v);
  if (v.has_wall) {
    // The wall the volume raises while the truck is inside; solid, unseen.
    Entity& wall = s.scene().create("Pair wall", &e);
    wall.set_position({v.wall_at.x, lift, v.wall_at.y});
    wall.local_rotation = glm::quat(1, 0, 0, 0);
    wall.add<engine::BoxCollider>(v.wall_size).set_enabled(false);
  }
  if (v.tag == "fail") {
    e.add<game::FailReason>().why = fail_reason(v, map);
    danger_marks(s, e, v, map, lift);
  }
  if (v.tag == "parking")
    s.paint(&e, "Bay mark", "guide_delivery", {0, 0}, {4.4f, 9.6f}, 0.0f, -lift + 0.035f);
}

Entity& finish_beacon(Shapes& s, Entity& layout, const CitySpot& sp, bool parking) {
  Entity& e = at_spot(s, layout, "Endpoint", sp);
  const char* mat = parking ? "guide_delivery" : "marker";
  s.mesh(&e, "Beacon", Primitive::cylinder, mat, {0, 9.0f, 0}, {0.6f, 6.0f, 0.6f});
  s.mesh(&e, "Pointer", Primitive::cone, mat, {0, 5.0f, 0}, {1.8f, 2.0f, 1.8f}, {180, 0, 0});
  if (!parking) s.paint(&e, "Finish line", "hazard", {0, 0}, {12.0f, 1.5f}, 0.0f, 0.04f);
  return e;
}

Entity& trailer(Shapes& s, int i, const std::string& load) {
  engine::Trailer& tr = scenes::TruckBuilder::trailer(s.scene(), "Trailer" + std::to_string(i),
                                                      kTrailerPark + glm::vec3(i * 20.0f, 0, 0));
  Entity& t = tr.entity();
  t.set_tag("Trailer");
  t.get<engine::Body>()->set_kinematic(true);
  s.mesh(&t, "Deck", Primitive::box, "trailer_deck", {0, 1.45f, 0}, {2.5f, 0.3f, 12.0f});
  for (float x : {-1.25f, 1.25f}) {
    s.mesh(&t, "Side rail", Primitive::box, "hazard", {x, 1.45f, 0}, {0.06f, 0.3f, 12.0f});
    s.mesh(&t, "Tail light", Primitive::box, "tail_light", {x * 0.85f, 1.2f, -6.02f},
           {0.3f, 0.15f, 0.04f});
  }
  s.mesh(&t, "Kingpin plate", Primitive::box, "rubber", {0, 1.28f, 4.8f}, {1.2f, 0.05f, 1.2f});
  for (const auto& w : tr.wheels)
    if (Entity* e = w.visual.get()) {
      float r = 0.52f / 0.5f;
      s.mesh(e, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, {0.6f / 0.35f, r, r});
    }
  for (float x : {-1.0f, 1.0f})
    s.mesh(&t, "Leg", Primitive::box, "post", {x, 0.75f, 3.2f}, {0.18f, 1.3f, 0.18f});
  CargoBuilder::build(s, t, load).set_shown(true);
  t.set_shown(false);
  return t;
}

Entity& cart(Shapes& s, Entity& parent, int k, const CityMissions::Prop& p) {
  Entity& g = at_spot(s, parent, "Cart" + std::to_string(k) + " " + p.kind, p.spot);
  if (p.kind == "forklift") {
    s.solid(&g, "Body", Primitive::box, "crane_yellow", {0, 1.0f, 0}, {1.4f, 1.6f, 2.4f});
    s.mesh(&g, "Mast", Primitive::box, "post", {0, 1.8f, 1.3f}, {1.0f, 3.0f, 0.15f});
  } else if (p.kind == "cargo_cart") {
    s.solid(&g, "Cart", Primitive::box, "wood", {0, 0.7f, 0}, {2.0f, 1.0f, 3.5f});
    s.mesh(&g, "Load", Primitive::box, "container_blue", {0, 1.6f, 0}, {1.8f, 0.8f, 3.0f});
  } else if (p.kind == "barrels") {
    for (int b = 0; b < 4; ++b)
      s.solid(&g, "Barrel", Primitive::cylinder, b % 2 ? "tank_red" : "container_blue",
              {(b % 2) * 1.0f - 0.5f, 0.6f, (b / 2) * 1.0f - 0.5f}, {0.8f, 1.2f, 0.8f});
  } else {
    s.solid(&g, "Barrier", Primitive::box, "hazard", {0, 0.6f, 0}, {4.0f, 1.0f, 0.4f});
    for (float x : {-2.5f, 2.5f})
      s.mesh(&g, "Cone", Primitive::cone, "cone_orange", {x, 0.4f, 0}, {0.5f, 0.8f, 0.5f});
  }
  g.set_shown(false);
  return g;
}

Entity& map_sign(Shapes& s, Entity& parent, int k, const CitySpot& sp) {
  Entity& g = at_spot(s, parent, "Map sign " + std::to_string(k), sp);
  s.mesh(&g, "Post", Primitive::cylinder, "post", {0, 1.6f, 0}, {0.2f, 3.2f, 0.2f});
  s.mesh(&g, "Board", Primitive::box, "guide_delivery", {0, 3.6f, 0}, {3.2f, 1.6f, 0.12f});
  g.set_shown(false);
  return g;
}

// The way's points past `from`, with arrows between them no further apart than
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

void guidance(Shapes& s, Entity& layout, int n, const CityMission& m, const CityMap& map,
              MissionAnchors& a) {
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
  a.approach.push_back(&approach);
  a.delivery.push_back(&delivery);
}

}  // namespace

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

std::string route_marker(int mission, int k) {
  return "Mission" + std::to_string(mission) + "Way" + std::to_string(k);
}

MissionAnchors build_city_missions(Shapes& s, const CityMissions& data, const CityMap& map) {
  MissionAnchors a;
  Entity& root = s.group(nullptr, "Missions");
  for (size_t i = 0; i < data.missions.size(); ++i) {
    const CityMission& m = data.missions[i];
    int n = static_cast<int>(i);
    Entity& layout = s.group(&root, "Mission" + std::to_string(n));
    at_spot(s, layout, "truckpos", m.truck);
    at_spot(s, layout, "trailerpos", m.trailer_spot);
    a.starts.push_back(&at_spot(s, layout, "Startposition", m.start));
    a.endpoints.push_back(&finish_beacon(s, layout, m.end, m.parking));
    for (size_t k = 0; k < m.route.size(); ++k)
      s.group(&layout, route_marker(n, static_cast<int>(k)), {m.route[k].x, 0.0f, m.route[k].y});
    for (size_t k = 0; k < m.volumes.size(); ++k) {
      CityMission::Volume v = m.volumes[k];
      // The hitching volume lies round the coupled pose, where a truck backed
      // under the trailer's nose stands.
      if (v.tag == "attach") v.spot = m.start;
      volume(s, layout, n, static_cast<int>(k), v, map);
    }
    guidance(s, layout, n, m, map, a);
    layout.set_shown(false);
    a.levels.push_back(&layout);
    a.trailers.push_back(&trailer(s, n, m.trailer));
  }
  Entity& props = s.group(nullptr, "Mission props");
  for (size_t k = 0; k < data.carts.size(); ++k)
    a.carts.push_back(&cart(s, props, static_cast<int>(k), data.carts[k]));
  for (size_t k = 0; k < data.map_signs.size(); ++k)
    a.map_signs.push_back(&map_sign(s, props, static_cast<int>(k), data.map_signs[k]));
  return a;
}

}  // namespace scenes
