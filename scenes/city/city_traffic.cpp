#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "game/ambience/rotate.h"
#include "game/ambience/traffic_flow.h"
#include "game/city/traffic_control.h"
#include "game/city/traffic_script.h"
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kLane = 3.5f;       // a lane's middle from the road's centre line
constexpr float kSpacing = 380.0f;  // metres of lane per vehicle

// A loop of lanes round a rectangle of roads, keeping right: clockwise seen
// from above it runs inside the rectangle, the other way round outside it.
struct Loop {
  glm::vec2 lo, hi;
  bool clockwise;
};

std::vector<glm::vec3> lane_of(const Loop& l) {
  float o = l.clockwise ? kLane : -kLane;
  glm::vec2 a = l.lo + glm::vec2(o), b = l.hi - glm::vec2(o);
  if (l.clockwise) return {{a.x, 0, a.y}, {a.x, 0, b.y}, {b.x, 0, b.y}, {b.x, 0, a.y}};
  return {{b.x, 0, a.y}, {b.x, 0, b.y}, {a.x, 0, b.y}, {a.x, 0, a.y}};
}

float length_of(const std::vector<glm::vec3>& loop) {
  float total = 0.0f;
  for (size_t i = 0; i < loop.size(); ++i)
    total += glm::distance(loop[i], loop[(i + 1) % loop.size()]);
  return total;
}

// Does the loop's lane pass a site the traffic must keep out of (a gate's doors)?
bool passes_gate(const Loop& l, const CityMap& map) {
  for (const auto& site : map.sites) {
    if (site.kind != "gate") continue;
    glm::vec2 p = site.spot.at;
    bool on_x = (std::fabs(p.x - l.lo.x) < 8 || std::fabs(p.x - l.hi.x) < 8) && p.y >= l.lo.y - 8 &&
                p.y <= l.hi.y + 8;
    bool on_z = (std::fabs(p.y - l.lo.y) < 8 || std::fabs(p.y - l.hi.y) < 8) && p.x >= l.lo.x - 8 &&
                p.x <= l.hi.x + 8;
    if (on_x || on_z) return true;
  }
  return false;
}

// The loop begun `fraction` of its length round, closing back where it began.
std::vector<glm::vec3> from_fraction(const std::vector<glm::vec3>& points, float fraction) {
  size_t n = points.size();
  float want = std::fmod(fraction, 1.0f) * length_of(points);
  for (size_t i = 0; i < n; ++i) {
    glm::vec3 a = points[i], b = points[(i + 1) % n];
    float l = glm::distance(a, b);
    if (want > l) {
      want -= l;
      continue;
    }
    std::vector<glm::vec3> out{glm::mix(a, b, l > 0.0f ? want / l : 0.0f)};
    for (size_t k = 1; k <= n; ++k) out.push_back(points[(i + k) % n]);
    return out;
  }
  return points;
}

TrafficVehicle vehicle(Shapes& s, Entity& parent, const std::string& name, const VehicleKind& k,
                       const std::vector<glm::vec3>& loop, float speed, float start) {
  std::vector<glm::vec3> points = from_fraction(loop, start);
  glm::vec3 at = points[0], next = points[1];
  float yaw = glm::degrees(std::atan2(next.x - at.x, next.z - at.z));
  Entity& v = s.group(&parent, name, at, yaw);
  v.set_tag("Car");
  TrafficVehicle out;
  v.add<engine::Body>(k.cabin > 0 ? 1500.0f : 6000.0f).set_kinematic(true);
  float high = k.size.y + k.cabin + 0.4f;
  // It yields to a truck beside it or in front of it.
  v.add<engine::BoxCollider>(glm::vec3(k.size.x + 1.0f, high, k.size.z + 5.0f),
                             glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 2.0f), true);
  // Its bodywork, solid only while it stands (the flow puts it in the world).
  out.body = &v.add<engine::BoxCollider>(glm::vec3(k.size.x, high - 0.4f, k.size.z),
                                         glm::vec3(0, Shapes::kSolidFloor + high * 0.5f - 0.2f, 0));
  out.body->set_enabled(false);
  v.add<engine::SoundSource>();
  out.entity = &v;
  out.wheels = vehicle_model(s, v, k, vehicle_paint(name));
  for (Entity* w : out.wheels) w->add<game::Rotate>();
  auto& f = v.add<engine::PathFollower>();
  f.points = points;
  f.speed = speed * k.pace;
  out.follower = &f;
  auto& yield = v.add<game::TrafficControl>();
  yield.Collect = s.scene().runtime().service<engine::Audio>().clips().find("horn");
  for (Entity* w : out.wheels) yield.Wheels.push_back(engine::Ref<Entity>(*w));
  v.add<game::trafficScript>();
  return out;
}

void loop_traffic(Shapes& s, Entity& group, const std::string& name, const Loop& loop, float speed,
                  float share, game::TrafficFlow& flow, Roadside& out) {
  std::vector<glm::vec3> lane = lane_of(loop);
  int full = std::max(2, static_cast<int>(length_of(lane) / kSpacing));
  // The mission's share of it, spread evenly round the loop; every loop keeps one.
  int count = std::max(1, static_cast<int>(std::lround(share * static_cast<float>(full))));
  for (int i = 0; i < count; ++i) {
    // Mostly cars, a van every third, a bus every fifth.
    const VehicleKind& k = vehicle_kind(i % 5 == 4 ? "bus" : (i % 3 == 1 ? "van" : "car"));
    TrafficVehicle v = vehicle(s, group, name + " " + std::to_string(i), k, lane, speed,
                               (static_cast<float>(i) + 0.37f) / static_cast<float>(count));
    game::TrafficFlow::Vehicle fv;
    fv.follower = engine::Ref<engine::PathFollower>(*v.follower);
    for (Entity* w : v.wheels)
      fv.wheels.push_back(engine::Ref<game::Rotate>(*w->get<game::Rotate>()));
    fv.cruise = speed * k.pace;
    fv.speed = fv.cruise;
    fv.length = k.size.z;
    fv.width = k.size.x;
    fv.body = engine::Ref<engine::BoxCollider>(*v.body);
    flow.vehicles.push_back(fv);
    out.vehicles.push_back(v);
  }
}

// The plaza's lane for the traffic coming the other way: its own zone and
// barrier, which the vehicles open for themselves and the first to leave closes.
void toll_lane(Shapes& s, const CityMap& map) {
  const CityMap::Site& plaza = map.site("toll");
  float lift = Shapes::kSolidFloor + 3.0f;
  // Across the oncoming lane only, clear of a truck keeping to its own side.
  Entity& zone =
      s.group(nullptr, "Toll lane", {plaza.spot.at.x, lift, plaza.spot.at.y}, plaza.spot.heading);
  const float side = -kLane - 1.0f;
  // Ahead of the plaza's own zone for the trucks, so a vehicle is in one at a time.
  zone.set_local_position(zone.local_position() +
                          zone.local_rotation() * glm::vec3(side, 0, 12.0f));
  zone.set_tag("stop");
  zone.add<engine::BoxCollider>(glm::vec3(3.0f, 6.0f, 10.0f), glm::vec3(0.0f), true);
  // The zone's first child holds the barrier, near its far end for the way they
  // come, so the arm stays up over a vehicle still in the zone.
  Entity& holder = s.group(&zone, "Barrier holder", {0.0f, -lift, -3.0f});
  // Hinged at the kerb, reaching over the lane to the centre line.
  Entity& barrier =
      Barriers::toll_barrier(s, &holder, "Toll lane barrier", {-map.road_width * 0.5f - side, 0, 0},
                             0.0f, map.road_width * 0.5f + 0.3f);
  std::vector<engine::BoxCollider*> solid;
  barrier.collect_in_children(solid, true);
  for (auto* c : solid) c->set_enabled(false);
}

// At each lit junction a signal head on every corner the traffic comes to,
// each with a red, an amber and a green lamp; the flow switches them.
void traffic_lights(Shapes& s, const CityMap& map, game::TrafficFlow& flow) {
  Entity& g = s.group(nullptr, "Traffic lights");
  const float c = map.road_width * 0.5f + 1.5f;
  for (glm::vec2 j : map.traffic_lights) {
    Entity& junction = s.group(&g, "Junction lights", {j.x, 0.0f, j.y});
    // North-south heads, then east-west ones, each facing the traffic it holds.
    for (auto [at, yaw] :
         {std::pair{glm::vec2(c, -c), 180.0f}, std::pair{glm::vec2(-c, c), 0.0f},
          std::pair{glm::vec2(-c, -c), 270.0f}, std::pair{glm::vec2(c, c), 90.0f}}) {
      Entity& post = s.group(&junction, "Signal", {at.x, 0.0f, at.y}, yaw);
      s.mesh(&post, "Signal post", Primitive::cylinder, "post", {0, 2.2f, 0}, {0.22f, 4.4f, 0.22f});
      s.mesh(&post, "Signal head", Primitive::box, "rubber", {0, 4.6f, 0.1f}, {0.55f, 1.7f, 0.3f});
      int k = 0;
      for (const char* lamp : {"tail_light", "guide", "guide_delivery"}) {
        Entity& e = s.mesh(&post, "Signal lamp", Primitive::sphere, lamp,
                           {0, 5.15f - 0.55f * static_cast<float>(k++), 0.28f}, glm::vec3(0.36f));
        flow.lamps.push_back(engine::Ref<Entity>(e));
      }
    }
  }
}

}  // namespace

void build_city_traffic(Shapes& s, const CityMap& map, float share, Roadside& out) {
  Entity& control = s.group(nullptr, "Traffic flow");
  auto& flow = control.add<game::TrafficFlow>();
  flow.x_lines = map.x_lines();
  flow.z_lines = map.z_lines();
  flow.junction_half = map.road_width * 0.5f;
  flow.lit = map.traffic_lights;
  out.flow = &flow;
  traffic_lights(s, map, flow);
  Entity& ring = s.group(nullptr, "Traffic ring");
  const float r = map.ring;
  loop_traffic(s, ring, "Ring car", {{-r, -r}, {r, r}, true}, 11.0f, share, flow, out);
  // Both ways round the inner squares and four quarters, each clear of the gates.
  Entity& avenues = s.group(nullptr, "Traffic avenues");
  int n = 0;
  for (const Loop& l : std::initializer_list<Loop>{{{-450, -450}, {450, 450}, true},
                                                   {{-300, -300}, {300, 300}, true},
                                                   {{-150, -150}, {150, 150}, true},
                                                   {{-600, -600}, {0, 0}, true},
                                                   {{0, -600}, {450, 0}, true},
                                                   {{-450, 150}, {-150, 600}, true},
                                                   {{150, 150}, {600, 600}, true}})
    for (bool way : {true, false}) {
      Loop loop{l.lo, l.hi, way};
      if (passes_gate(loop, map)) continue;
      loop_traffic(s, avenues, "Avenue car " + std::to_string(n++), loop, 9.0f, share, flow, out);
    }
  out.traffic = {&ring, &avenues};
  toll_lane(s, map);
}

}  // namespace scenes
