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
#include "game/city/traffic_control.h"
#include "game/city/traffic_script.h"
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kLane = 3.5f;  // a lane's middle from the road's centre line

struct Kind {
  const char* name;
  glm::vec3 size;  // body: width, height, length
  float cabin;     // cabin height on top, 0 for a box body
  int axles;
  float pace;  // its share of the loop's speed
};
constexpr Kind kKinds[] = {{"car", {1.9f, 0.8f, 4.4f}, 0.6f, 2, 1.0f},
                           {"van", {2.1f, 2.0f, 5.4f}, 0.0f, 2, 0.9f},
                           {"bus", {2.5f, 2.7f, 11.5f}, 0.0f, 3, 0.8f}};
const char* kPaints[] = {"container_blue", "paint_white", "tank_red",        "container_green",
                         "crane_yellow",   "steel_grey",  "container_orange"};

// Clockwise seen from above, keeping right: the lane lies inside the centre line.
std::vector<glm::vec3> lane_loop(float half) {
  float r = half - kLane;
  return {{-r, 0, -r}, {-r, 0, r}, {r, 0, r}, {r, 0, -r}};
}

// The loop begun `fraction` of its length round, closing back where it began.
std::vector<glm::vec3> from_fraction(const std::vector<glm::vec3>& points, float fraction) {
  size_t n = points.size();
  float total = 0.0f;
  for (size_t i = 0; i < n; ++i) total += glm::distance(points[i], points[(i + 1) % n]);
  float want = std::fmod(fraction, 1.0f) * total;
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

std::vector<Entity*> model(Shapes& s, Entity& v, const Kind& k, const std::string& paint) {
  constexpr float kWheel = 0.7f, kRide = 0.35f;
  float base = kRide + kWheel * 0.5f;
  s.mesh(&v, "Body", Primitive::box, paint, {0, base + k.size.y * 0.5f - 0.2f, 0}, k.size);
  if (k.cabin > 0)
    s.mesh(&v, "Cabin", Primitive::box, "glass",
           {0, base + k.size.y + k.cabin * 0.5f - 0.2f, -0.3f},
           {k.size.x - 0.2f, k.cabin, k.size.z * 0.5f});
  else
    s.mesh(&v, "Windows", Primitive::box, "glass", {0, base + k.size.y * 0.7f, k.size.z * 0.05f},
           {k.size.x + 0.04f, k.size.y * 0.3f, k.size.z * 0.85f});
  s.mesh(&v, "Headlights", Primitive::box, "headlight", {0, base + 0.1f, k.size.z * 0.5f + 0.01f},
         {k.size.x * 0.8f, 0.15f, 0.04f});
  std::vector<Entity*> wheels;
  for (int a = 0; a < k.axles; ++a) {
    float z = k.size.z * (0.36f - 0.72f * a / (k.axles - 1));
    for (float x : {-1.0f, 1.0f}) {
      // The spinner turns the hub; the tyre hangs from it turned on its side.
      Entity& hub = s.group(&v, "Wheel", {x * (k.size.x * 0.5f - 0.1f), kWheel * 0.5f, z});
      s.mesh(&hub, "Tyre", Primitive::wheel, "rubber", {0, 0, 0}, glm::vec3(kWheel));
      hub.add<game::Rotate>();
      wheels.push_back(&hub);
    }
  }
  return wheels;
}

TrafficVehicle vehicle(Shapes& s, Entity& parent, const std::string& name, const Kind& k,
                       const std::vector<glm::vec3>& loop, float speed, float start) {
  std::vector<glm::vec3> points = from_fraction(loop, start);
  glm::vec3 at = points[0], next = points[1];
  float yaw = glm::degrees(std::atan2(next.x - at.x, next.z - at.z));
  Entity& v = s.group(&parent, name, at, yaw);
  v.set_tag("Car");
  v.add<engine::Body>(k.cabin > 0 ? 1500.0f : 6000.0f).set_kinematic(true);
  float high = k.size.y + k.cabin + 0.4f;
  // It yields to a truck beside it or in front of it, and never blocks the
  // truck's way: a body the truck could run into and that then waits for the
  // truck to leave would hold both for good.
  v.add<engine::BoxCollider>(glm::vec3(k.size.x + 1.0f, high, k.size.z + 5.0f),
                             glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 2.0f), true);
  v.add<engine::SoundSource>();
  TrafficVehicle out;
  out.entity = &v;
  out.wheels = model(s, v, k, kPaints[std::hash<std::string>()(name) % 7]);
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

void loop_traffic(Shapes& s, Entity& group, const std::string& name, float half, int count,
                  float speed, Roadside& out) {
  std::vector<glm::vec3> loop = lane_loop(half);
  for (int i = 0; i < count; ++i) {
    // Mostly cars, a van every third, a bus every fifth.
    const Kind& k = kKinds[i % 5 == 4 ? 2 : (i % 3 == 1 ? 1 : 0)];
    out.vehicles.push_back(vehicle(s, group, name + " " + std::to_string(i), k, loop, speed,
                                   (static_cast<float>(i) + 0.37f) / static_cast<float>(count)));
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
  zone.local_position += zone.local_rotation * glm::vec3(side, 0, 12.0f);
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

}  // namespace

void build_city_traffic(Shapes& s, const CityMap& map, Roadside& out) {
  Entity& ring = s.group(nullptr, "Traffic ring");
  loop_traffic(s, ring, "Ring car", map.ring, 10, 11.0f, out);
  Entity& avenues = s.group(nullptr, "Traffic avenues");
  loop_traffic(s, avenues, "Avenue car", 450.0f, 7, 9.0f, out);
  loop_traffic(s, avenues, "Inner car", 300.0f, 7, 9.0f, out);
  out.traffic = {&ring, &avenues};
  toll_lane(s, map);
}

}  // namespace scenes
