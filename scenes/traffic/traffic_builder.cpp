/*
 * Turns traffic layouts into vehicles in the scene, in two ways that share body() for the
 * collision boxes, looks and wheels. In the city, vehicle() gives a body a path follower that
 * drives it round a loop. In the traffic mode, levels() builds a hidden root per level and
 * lane_cars() registers bodies with that level's LaneTraffic, leaving their follower null. Layout
 * points are 2D, with y standing for the world's z. Placement uses no random numbers, so the same
 * layout gives the same traffic.
 */
#include "scenes/traffic/traffic_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/entity.h"
#include "game/ambience/rotate.h"
#include "game/traffic/lane_traffic.h"
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"
#include "scenes/build/street.h"
#include "scenes/traffic/traffic_levels.h"
#include "scenes/traffic/traffic_triggers.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// A vehicle barrier spans its own lane alone (a lane is 3.5 to 4.5 m wide):
// its arm, down, stops short of the lane beside it.
constexpr float kBarrierWidth = 3.6f;

// The loop `points` begun `fraction` of its length round (closing back to where it started).
std::vector<glm::vec3> from_fraction(const std::vector<glm::vec3>& points, float fraction) {
  // Walks the edges, using up the wanted distance, and cuts the edge where it runs out. On a
  // square with 10 m sides a fraction of 0.3 wants 12 m: the first side takes 10, so the loop
  // begins 2 m along the second side and then visits corners 2, 3, 0 and 1.
  size_t n = points.size();
  float total = 0.0f;
  for (size_t i = 0; i < n; ++i) total += glm::distance(points[i], points[(i + 1) % n]);
  float want = glm::clamp(fraction, 0.0f, 1.0f) * total;
  for (size_t i = 0; i < n; ++i) {
    glm::vec3 a = points[i], b = points[(i + 1) % n];
    float l = glm::distance(a, b);
    // The last edge is never skipped, so a remainder left by float rounding still ends on the
    // loop; the min() below keeps it from overshooting.
    if (want > l && i + 1 < n) {
      want -= l;
      continue;
    }
    // An edge of zero length, from a repeated point, would divide by zero, so its start is taken
    // as it is.
    std::vector<glm::vec3> out{l > 0.0f ? glm::mix(a, b, glm::min(want / l, 1.0f)) : a};
    for (size_t k = 1; k <= n; ++k) out.push_back(points[(i + k) % n]);
    return out;
  }
  // Reached only when the list is empty.
  return points;
}

}  // namespace

// The order matters: city() and lane_cars() pick by index, 0 for a car, 1 for a van and 2 for a
// bus.
const std::vector<std::string>& TrafficBuilder::kinds() {
  static const std::vector<std::string> all = {"car", "van", "bus"};
  return all;
}

std::vector<Entity*> TrafficBuilder::model(Shapes& s, Entity& parent, const std::string& kind,
                                           const std::string& paint) {
  return vehicle_model(s, parent, vehicle_kind(kind), paint);
}

// Shared by both kinds of traffic. The body is kinematic, so forces don't move it and something
// else must drive it; the caller attaches that, and `follower` stays null until then. The paint is
// picked from the name, so renaming a vehicle can change its colour.
LaneVehicle TrafficBuilder::body(Shapes& s, Entity* parent, const std::string& name,
                                 const std::string& kind, glm::vec3 at, float yaw) {
  const VehicleKind& k = vehicle_kind(kind);
  Entity& v = s.group(parent, name, at, yaw);
  v.set_tag("Car");
  v.add<engine::Body>(kind == "bus" ? 9000.0f : 1500.0f).set_kinematic(true);
  float high = k.size.y + k.cabin + 0.5f;
  v.add<engine::BoxCollider>(glm::vec3(k.size.x, high, k.size.z),
                             glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 0));
  // Half a metre wider than the vehicle on either side and 4 m longer, but shifted 1 m forward: it
  // reaches 3 m past the nose and 1 m past the tail. It is a separate child so that the solid box
  // keeps the vehicle's true footprint.
  Entity& sense = s.group(&v, "Yield volume");
  sense.add<engine::BoxCollider>(glm::vec3(k.size.x + 1.0f, high, k.size.z + 4.0f),
                                 glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 1.0f), true);
  LaneVehicle out;
  out.entity = &v;
  out.kind = kind;
  out.wheels = vehicle_model(s, v, k, vehicle_paint(name));
  for (Entity* w : out.wheels) w->add<game::Rotate>();
  return out;
}

glm::vec2 TrafficBuilder::footprint(const std::string& kind) {
  const VehicleKind& k = vehicle_kind(kind);
  return {k.size.x * 0.5f, k.size.z * 0.5f};
}

float TrafficBuilder::pace(const std::string& kind) { return vehicle_kind(kind).pace; }

// The path needs at least one point, and `start` counts only for a loop. The loop is cut before
// the heading is worked out, so the vehicle faces along the edge it really starts on.
LaneVehicle TrafficBuilder::vehicle(Shapes& s, Entity* parent, const std::string& name,
                                    const std::string& kind, const std::vector<glm::vec2>& path,
                                    float speed, float start, bool loop) {
  std::vector<glm::vec3> points;
  for (glm::vec2 p : path) points.push_back({p.x, 0.0f, p.y});
  // Start `start` of the way round, by distance: the loop begins there.
  if (loop && points.size() > 1) points = from_fraction(points, start);
  glm::vec3 at = points.front();
  glm::vec3 next = points.size() > 1 ? points[1] : at + glm::vec3(0, 0, 1);
  // Yaw is measured from +Z towards +X, hence x before z: a next point straight along +X gives 90
  // degrees. A path of one point faces +Z.
  float yaw = glm::degrees(std::atan2(next.x - at.x, next.z - at.z));
  LaneVehicle out = body(s, parent, name, kind, at, yaw);
  auto& f = out.entity->add<engine::PathFollower>();
  f.points = points;
  f.speed = speed * pace(kind);
  f.loop = loop;
  out.follower = &f;
  return out;
}

// Deals vehicles out to the loops in turn, `round` counting the times every loop has had one. With
// three loops, vehicle 4 goes to loop 1 in round 1, starts 0.63 of the way round and is a van. The
// layout must have at least one loop, or the modulo divides by zero.
std::vector<LaneVehicle> TrafficBuilder::city(Shapes& s, Entity* parent, const TrafficLayouts& t,
                                              int count) {
  std::vector<LaneVehicle> out;
  size_t loops = t.loops.size();
  for (int i = 0; i < count; ++i) {
    size_t loop = static_cast<size_t>(i) % loops;
    int round = i / static_cast<int>(loops);
    const std::string& kind =
        kinds()[static_cast<size_t>(i * 7 + round) % 5 == 0 ? 2 : (i % 3 == 1 ? 1 : 0)];
    float start = std::fmod(0.5f * round + 0.13f * static_cast<float>(loop), 1.0f);
    out.push_back(
        vehicle(s, parent, "Traffic " + std::to_string(i), kind, t.loop(loop), 9.0f, start));
  }
  return out;
}

std::vector<Entity*> TrafficLevelSet::roots() const {
  std::vector<Entity*> out;
  for (const Level& l : levels) out.push_back(l.root);
  return out;
}

// Replaces each corner with five points on a curve, so a square comes back as 20 points. The cut
// is at most a third of either adjoining edge, so curves at neighbouring corners can't meet: a 12
// m edge with a radius of 7 is cut 4 m at both ends, leaving 4 m straight. Neighbouring points
// must differ, as a zero-length edge has no direction to normalize.
std::vector<glm::vec2> TrafficBuilder::rounded(const std::vector<glm::vec2>& loop, float radius) {
  std::vector<glm::vec2> out;
  size_t n = loop.size();
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
    float r = std::min({radius, glm::distance(a, b) / 3.0f, glm::distance(b, c) / 3.0f});
    glm::vec2 from = b + glm::normalize(a - b) * r, to = b + glm::normalize(c - b) * r;
    // A quadratic curve from `from` to `to` about the corner.
    for (int k = 0; k <= 4; ++k) {
      float t = static_cast<float>(k) / 4.0f;
      out.push_back((1 - t) * (1 - t) * from + 2 * (1 - t) * t * b + t * t * to);
    }
  }
  return out;
}

// Every level gets a root of its own with no parent, so showing or hiding that root switches the
// whole level.
TrafficLevelSet TrafficBuilder::levels(Shapes& s, const TrafficLayouts& t,
                                       const std::vector<glm::vec2>& junctions) {
  TrafficLevelSet out;
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    const LevelRecord& l = t.level(i);
    TrafficLevelSet::Level level;
    Entity& root = s.group(nullptr, "Traffic level " + std::to_string(i + 1));
    level.root = &root;
    for (const char* name : {"truckpos", "finish"}) {
      const GroundSpot& p = l.spot(name);
      s.group(&root, name, p.position(), p.yaw);
    }
    // The way's turns and lane changes, in order, for a driver to be taken along.
    const std::vector<glm::vec2>& drive = l.route("drive");
    // The route's first and last points get no marker, so five points give Way1 to Way3.
    for (size_t k = 1; k + 1 < drive.size(); ++k)
      s.group(&root, "Level" + std::to_string(i + 1) + "Way" + std::to_string(k),
              {drive[k].x, 0.0f, drive[k].y});
    for (const TriggerBox& b : l.triggers) TrafficTriggers::build(s, &root, b);
    for (const Prop& p : l.props)
      level.barriers.push_back(&vehicle_barrier(s, &root, p.at, p.yaw, kBarrierWidth));
    // Added before lane_cars(), which fills its lanes and cars and measures the lanes to share the
    // cars out.
    level.traffic = &root.add<game::LaneTraffic>();
    level.vehicles = lane_cars(s, root, *level.traffic, l, junctions);
    root.set_shown(false);
    out.levels.push_back(std::move(level));
  }
  return out;
}

// Works in three passes: register the lanes, split the car count between them by length, then
// place the cars lane by lane. `n` and `placed` run across all lanes, so names don't repeat and
// the spacing also holds between lanes.
std::vector<LaneVehicle> TrafficBuilder::lane_cars(Shapes& s, Entity& root,
                                                   game::LaneTraffic& traffic, const LevelRecord& l,
                                                   const std::vector<glm::vec2>& junctions) {
  constexpr float kCorner = 7.0f;  // metres: the radius cars turn the corners with
  constexpr float kClear = 35.0f;  // no car starts this near the truck
  constexpr float kApart = 14.0f;  // nor this near another car
  float total = 0.0f;
  for (const std::string& name : TrafficLayouts::lanes(l)) {
    traffic.add_lane(rounded(l.route(name), kCorner), junctions);
    total += traffic.lanes.back().length;
  }
  glm::vec2 start = l.spot("truckpos").at;
  int count = TrafficLayouts::cars(l);
  float speed = TrafficLayouts::speed(l);
  // Each lane its share of the cars by length, spread evenly round it; the
  // cars left over from rounding go to the longest lanes first.
  std::vector<int> share(traffic.lanes.size(), 0);
  int given = 0;
  for (size_t k = 0; k < share.size(); ++k) {
    // Rounded down so the shares can't exceed the count. Ten cars on lanes of 300, 200 and 100 m
    // get 5, 3 and 1, and the one left over goes to the 300 m lane.
    share[k] = static_cast<int>(std::floor(count * traffic.lanes[k].length / total));
    given += share[k];
  }
  std::vector<size_t> by_length(share.size());
  for (size_t k = 0; k < by_length.size(); ++k) by_length[k] = k;
  // Stable, so lanes of equal length keep their layout order and the split is repeatable.
  std::stable_sort(by_length.begin(), by_length.end(), [&](size_t a, size_t b) {
    return traffic.lanes[a].length > traffic.lanes[b].length;
  });
  for (size_t k = 0; given < count; k = (k + 1) % by_length.size(), ++given)
    share[by_length[k]] += 1;
  std::vector<LaneVehicle> out;
  std::vector<glm::vec2> placed;
  int n = 0;
  for (size_t lane = 0; lane < share.size(); ++lane) {
    float length = traffic.lanes[lane].length;
    for (int k = 0; k < share[lane]; ++k, ++n) {
      // Evenly spaced, with lanes 1 and 2 of every three shifted by 0.37 and 0.74 of a gap so that
      // cars side by side don't line up. Five cars on a 300 m lane stand 60 m apart, and in lane 1
      // they begin at 22.2 m.
      float at = length * (static_cast<float>(k) + 0.37f * static_cast<float>(lane % 3)) /
                 static_cast<float>(share[lane]);
      // Moved on along the lane until clear of the truck and of the cars placed so far.
      for (int tries = 0; tries < 200; ++tries, at += 3.0f) {
        glm::vec2 p = traffic.point(lane, at);
        if (glm::distance(p, start) < kClear) continue;
        if (std::any_of(placed.begin(), placed.end(),
                        [&](glm::vec2 q) { return glm::distance(p, q) < kApart; }))
          continue;
        break;
      }
      // Every six cars run car, car, van, car, car, bus, counted across lanes.
      const std::string& kind = kinds()[n % 6 == 5 ? 2 : (n % 3 == 2 ? 1 : 0)];
      glm::vec2 p = traffic.point(lane, at);
      placed.push_back(p);
      LaneVehicle v = body(s, &root, "Car " + std::to_string(n + 1), kind, {p.x, 0.0f, p.y}, 0.0f);
      game::LaneTraffic::Car car;
      car.entity = engine::ref_to(*v.entity);
      for (Entity* w : v.wheels) car.wheels.push_back(engine::ref_to(*w));
      car.lane = lane;
      car.at = at;
      car.cruise = speed * pace(kind);
      car.speed = car.cruise;  // already on its way when the level opens
      car.half = footprint(kind);
      traffic.cars.push_back(car);
      out.push_back(v);
    }
  }
  // Called once the lanes and cars are all registered; until here the bodies were built with yaw
  // 0, whatever way their lane runs.
  traffic.place();
  return out;
}

// The collider is a trigger 6 m deep, so it senses vehicles without stopping them. The barrier
// stands half a metre outside the given width: 2.3 m from the centre for a width of 3.6.
Entity& TrafficBuilder::vehicle_barrier(Shapes& s, Entity* parent, glm::vec2 at, float yaw,
                                        float width) {
  Entity& g = s.group(parent, "Vehicle barrier", {at.x, 0.0f, at.y}, yaw);
  g.add<engine::Body>(200.0f).set_kinematic(true);
  g.add<engine::BoxCollider>(glm::vec3(width, 3.0f, 6.0f),
                             glm::vec3(0, Shapes::kSolidFloor + 1.5f, 0), true);
  // Its flags are set and never cleared: up once, down once.
  Barriers::toll_barrier(s, &g, "Barrier", {width * 0.5f + 0.5f, 0.0f, 0.0f}, 180.0f, width + 0.3f,
                         {"Animon", "Animoff", false});
  return g;
}

}  // namespace scenes
