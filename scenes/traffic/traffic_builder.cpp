/*
 * Builds traffic vehicles, the city's traffic and the numbered traffic levels. A vehicle starts as
 * a list of ground points; these give its starting place and heading, and then go to a path
 * follower that drives its kinematic body. City traffic spreads a number of vehicles over the
 * layout's loops. Each level gets a root of its own holding its spots, triggers, barriers and
 * cars, and is left hidden for the caller to show.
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
#include "scenes/build/barriers.h"
#include "scenes/build/shapes.h"
#include "scenes/traffic/traffic_levels.h"
#include "scenes/traffic/traffic_triggers.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// Sizes are in metres. model() divides by `axles` - 1, so a kind needs at least two axles.
struct Kind {
  const char* name;
  glm::vec3 size;  // body: width, height, length
  float cabin;     // cabin height on top, 0 for a box body
  int axles;
  float speed;  // its share of the lane's speed
};
// The names have to match those in TrafficBuilder::kinds(), which the builders pick from by index.
constexpr Kind kKinds[] = {{"car", {1.9f, 0.8f, 4.4f}, 0.6f, 2, 1.0f},
                           {"van", {2.1f, 2.0f, 5.4f}, 0.0f, 2, 0.9f},
                           {"bus", {2.5f, 2.7f, 11.5f}, 0.0f, 3, 0.75f}};
const char* kPaints[] = {"container_blue", "paint_white", "tank_red",        "container_green",
                         "marker",         "steel_grey",  "container_orange"};

// A vehicle barrier spans its own lane alone (a level's lanes lie 4 m
// apart): its arm, down, stops short of the truck's lane beside it.
constexpr float kBarrierWidth = 3.6f;

// An unknown name throws, and vehicle() looks its kind up first, so a wrong one fails before any
// entity is made.
const Kind& kind_of(const std::string& name) {
  for (const Kind& k : kKinds)
    if (name == k.name) return k;
  throw engine::Fault("no traffic vehicle is a \"" + name + "\"");
}

// The loop `points` begun `fraction` of its length round (closing back to where it started).
std::vector<glm::vec3> from_fraction(const std::vector<glm::vec3>& points, float fraction) {
  // Walks the loop until the wanted distance falls inside a side. On a square with sides of 10, a
  // fraction of 0.3 wants 12: the first side uses up 10, and the start lies 2 along the second.
  // All the corners follow from there, so the result has one point more than the input.
  size_t n = points.size();
  float total = 0.0f;
  for (size_t i = 0; i < n; ++i) total += glm::distance(points[i], points[(i + 1) % n]);
  float want = glm::clamp(fraction, 0.0f, 1.0f) * total;
  for (size_t i = 0; i < n; ++i) {
    glm::vec3 a = points[i], b = points[(i + 1) % n];
    float l = glm::distance(a, b);
    // The last side takes whatever is left, so a rounding error in the sum cannot run past the end
    // of the loop.
    if (want > l && i + 1 < n) {
      want -= l;
      continue;
    }
    // A side of no length, from a repeated point, would divide by zero, so its own corner is used.
    std::vector<glm::vec3> out{l > 0.0f ? glm::mix(a, b, glm::min(want / l, 1.0f)) : a};
    for (size_t k = 1; k <= n; ++k) out.push_back(points[(i + k) % n]);
    return out;
  }
  // Reached only with an empty list.
  return points;
}

}  // namespace

const std::vector<std::string>& TrafficBuilder::kinds() {
  static const std::vector<std::string> all = {"car", "van", "bus"};
  return all;
}

// Adds the visible parts to `parent` and returns the wheels alone, for the caller to make them
// turn.
std::vector<Entity*> TrafficBuilder::model(Shapes& s, Entity& parent, const std::string& kind,
                                           const std::string& paint) {
  const Kind& k = kind_of(kind);
  constexpr float kWheel = 0.7f, kRide = 0.35f;
  // The body's underside comes out 0.2 below this, at 0.5, so the 0.7 high wheels reach a little
  // way into it.
  float base = kRide + kWheel * 0.5f;
  s.mesh(&parent, "Body", Primitive::box, paint, {0, base + k.size.y * 0.5f - 0.2f, 0}, k.size);
  if (k.cabin > 0)
    s.mesh(&parent, "Cabin", Primitive::box, "glass",
           {0, base + k.size.y + k.cabin * 0.5f - 0.2f, -0.3f},
           {k.size.x - 0.2f, k.cabin, k.size.z * 0.5f});
  else
    s.mesh(&parent, "Windows", Primitive::box, "glass",
           {0, base + k.size.y * 0.7f, k.size.z * 0.05f},
           {k.size.x + 0.04f, k.size.y * 0.3f, k.size.z * 0.85f});
  s.mesh(&parent, "Headlights", Primitive::box, "headlight",
         {0, base + 0.1f, k.size.z * 0.5f + 0.01f}, {k.size.x * 0.8f, 0.15f, 0.04f});
  std::vector<Entity*> wheels;
  for (int a = 0; a < k.axles; ++a) {
    // Spreads the axles evenly from 0.36 of the length ahead of the centre to 0.36 behind: the
    // 11.5 m bus has them at 4.14, 0 and -4.14.
    float z = k.size.z * (0.36f - 0.72f * a / (k.axles - 1));
    for (float x : {-1.0f, 1.0f})
      wheels.push_back(&s.mesh(&parent, "Wheel", Primitive::wheel, "rubber",
                               {x * (k.size.x * 0.5f - 0.1f), kWheel * 0.5f, z},
                               glm::vec3(kWheel)));
  }
  return wheels;
}

// The path must hold at least one point. `start` counts only for a loop of two points or more;
// otherwise the vehicle begins at the first point.
LaneVehicle TrafficBuilder::vehicle(Shapes& s, Entity* parent, const std::string& name,
                                    const std::string& kind, const std::vector<glm::vec2>& path,
                                    float speed, float start, bool loop) {
  const Kind& k = kind_of(kind);
  std::vector<glm::vec3> points;
  // The path is flat: its second coordinate becomes z.
  for (glm::vec2 p : path) points.push_back({p.x, 0.0f, p.y});
  // Start `start` of the way round, by distance: the loop begins there.
  if (loop && points.size() > 1) points = from_fraction(points, start);
  glm::vec3 at = points.front();
  glm::vec3 next = points.size() > 1 ? points[1] : at + glm::vec3(0, 0, 1);
  // Heading toward the next point, with 0 along +Z and 90 along +X. A single point gets a made-up
  // next one at +Z, so its yaw is 0.
  float yaw = glm::degrees(std::atan2(next.x - at.x, next.z - at.z));
  Entity& v = s.group(parent, name, at, yaw);
  v.set_tag("Car");
  v.add<engine::Body>(kind == "bus" ? 9000.0f : 1500.0f).set_kinematic(true);
  // The model's top above the ground: 0.8 + 0.6 + 0.5 = 1.9 for a car.
  float high = k.size.y + k.cabin + 0.5f;
  v.add<engine::BoxCollider>(glm::vec3(k.size.x, high, k.size.z),
                             glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 0));
  Entity& sense = s.group(&v, "Yield volume");
  // Longer than the vehicle by 4 and shifted 1 forward, so it reaches 3 m ahead but only 1 m
  // behind, and half a metre to each side.
  sense.add<engine::BoxCollider>(glm::vec3(k.size.x + 1.0f, high, k.size.z + 4.0f),
                                 glm::vec3(0, Shapes::kSolidFloor + high * 0.5f, 1.0f), true);
  LaneVehicle out;
  out.entity = &v;
  out.kind = kind;
  // Taken from the name, so a vehicle keeps its paint when others are added or removed. The 7 is
  // the length of kPaints and must change with it.
  out.wheels = model(s, v, kind, kPaints[std::hash<std::string>()(name) % 7]);
  for (Entity* w : out.wheels) w->add<game::Rotate>();
  auto& f = v.add<engine::PathFollower>();
  f.points = points;
  f.speed = speed * k.speed;
  f.loop = loop;
  out.follower = &f;
  return out;
}

std::vector<LaneVehicle> TrafficBuilder::city(Shapes& s, Entity* parent, const TrafficLayouts& t,
                                              int count) {
  std::vector<LaneVehicle> out;
  size_t loops = t.loops.size();
  for (int i = 0; i < count; ++i) {
    // Deals the vehicles out to the loops in turn, so there must be at least one loop when `count`
    // is above 0.
    size_t loop = static_cast<size_t>(i) % loops;
    int round = i / static_cast<int>(loops);
    // The bus test comes first and wins over the van test: vehicle 0 is a bus, 1 a van and 2 a
    // car.
    const std::string& kind =
        kinds()[static_cast<size_t>(i * 7 + round) % 5 == 0 ? 2 : (i % 3 == 1 ? 1 : 0)];
    // The second vehicle on a loop starts half a lap from the first. With four loops, vehicles 1
    // and 5 share loop 1 and start at 0.13 and 0.63.
    float start = std::fmod(0.5f * round + 0.13f * static_cast<float>(loop), 1.0f);
    out.push_back(
        vehicle(s, parent, "Traffic " + std::to_string(i), kind, t.loop(loop), 9.0f, start));
  }
  return out;
}

// In level order, so entry 0 is "Traffic level 1".
std::vector<Entity*> TrafficLevelSet::roots() const {
  std::vector<Entity*> out;
  for (const Level& l : levels) out.push_back(l.root);
  return out;
}

TrafficLevelSet TrafficBuilder::levels(Shapes& s, const TrafficLayouts& t) {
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
    for (const TriggerBox& b : l.triggers) TrafficTriggers::build(s, &root, b);
    for (const Prop& p : l.props)
      level.barriers.push_back(&vehicle_barrier(s, &root, p.at, p.yaw, kBarrierWidth));
    // The routes of all lanes are joined into one loop, so a car drives one lane after the other,
    // and the order of lanes() decides the way round.
    std::vector<glm::vec2> loop;
    for (const std::string& lane : TrafficLayouts::lanes(l))
      for (glm::vec2 p : l.route(lane)) loop.push_back(p);
    int cars = TrafficLayouts::cars(l);
    for (int k = 0; k < cars; ++k) {
      // Repeats every six cars: car, car, van, car, car, bus.
      const std::string& kind = kinds()[k % 6 == 5 ? 2 : (k % 3 == 2 ? 1 : 0)];
      // Starts are evenly spaced by distance: with 8 cars, every 0.125 of the loop. The gaps hold
      // only at the start, as vans and buses drive slower.
      level.vehicles.push_back(vehicle(s, &root, "Car " + std::to_string(k + 1), kind, loop,
                                       TrafficLayouts::speed(l), static_cast<float>(k) / cars));
    }
    root.set_shown(false);
    out.levels.push_back(std::move(level));
  }
  return out;
}

// `width` sets both the volume across the lane and the barrier itself. At 3.6 the barrier's origin
// is 2.3 from the middle, half a metre outside the lane, turned round to face back across it.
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
