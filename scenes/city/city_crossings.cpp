#include <string>

#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "game/ambience/traffic_flow.h"
#include "game/city/trainsxcript.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_roadside.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

constexpr float kTrainSpeed = 16.0f;
constexpr float kCoach = 14.0f;  // length of a coach, the engine's too
constexpr int kCoaches = 4;      // the engine and three behind it
// How far along the rail either side of a road the train is seen coming.
constexpr float kWarnReach = 45.0f;

// The train: its engine's volume is tagged "lights" and its last coach's
// "lights1", so a crossing turns to stop as the train comes and again as its
// end goes by. It passes through what it meets (it runs to a timetable, not to
// the truck); the crossings keep the truck back.
Entity& train(Shapes& s, const CityMap& m) {
  float west = m.rail_span.x + 20.0f, east = m.rail_span.y - 20.0f;
  Entity& t = s.group(nullptr, "Train", {west, 0.0f, m.rail_z}, 90.0f);
  t.set_tag("lights");
  t.add<engine::Body>(40000.0f).set_kinematic(true);
  const glm::vec3 box{3.0f, 4.0f, kCoach - 1.0f};
  t.add<engine::BoxCollider>(box, glm::vec3(0, Shapes::kSolidFloor + 2.0f, 0), true);
  for (int c = 0; c < kCoaches; ++c) {
    Entity& coach = s.group(&t, c == 0 ? "Engine" : "Coach " + std::to_string(c),
                            {0, 0, -kCoach * static_cast<float>(c)});
    s.mesh(&coach, "Body", Primitive::box, c == 0 ? "tank_red" : "container_blue", {0, 2.4f, 0},
           {3.0f, 3.2f, kCoach - 1.0f});
    s.mesh(&coach, "Roof", Primitive::box, "steel_grey", {0, 4.1f, 0}, {2.8f, 0.2f, kCoach - 1.2f});
    for (float x : {-1.52f, 1.52f})
      s.mesh(&coach, "Windows", Primitive::box, "glass", {x, 2.9f, 0},
             {0.04f, 0.9f, kCoach - 3.0f});
    s.mesh(&coach, "Bogies", Primitive::box, "rubber", {0, 0.5f, 0}, {2.4f, 0.8f, kCoach - 3.0f});
    if (c == kCoaches - 1) {
      coach.set_tag("lights1");
      coach.add<engine::BoxCollider>(box, glm::vec3(0, Shapes::kSolidFloor + 2.0f, 0), true);
    }
  }
  auto& f = t.add<engine::PathFollower>();
  f.points = {{west, 0, m.rail_z}, {east, 0, m.rail_z}};
  f.loop = true;
  f.speed = kTrainSpeed;
  f.turn_rate = 1.5f;
  return t;
}

// A signal head on a post: its lamps in a column, named and returned in order.
std::vector<Entity*> signal(Shapes& s, Entity& parent, const std::string& name, glm::vec3 at,
                            float yaw, std::initializer_list<const char*> lamps) {
  Entity& post = s.group(&parent, name, at, yaw);
  s.solid(&post, "Post", Primitive::cylinder, "post", {0, 2.0f, 0}, {0.25f, 4.0f, 0.25f});
  float top = 3.2f + 0.55f * static_cast<float>(lamps.size());
  s.mesh(&post, "Head", Primitive::box, "rubber", {0, top - 0.55f * lamps.size() * 0.5f, 0.2f},
         {0.6f, 0.55f * lamps.size() + 0.1f, 0.25f});
  s.mesh(&post, "Cross sign", Primitive::box, "paint_white", {0, 2.6f, 0.05f}, {1.4f, 0.25f, 0.05f},
         {0, 0, 45});
  std::vector<Entity*> out;
  int k = 0;
  for (const char* mat : lamps) {
    float y = top - 0.3f - 0.55f * static_cast<float>(k);
    out.push_back(&s.mesh(&post, std::string(name) + " lamp " + std::to_string(k),
                          Primitive::sphere, mat, {0, y, 0.36f}, glm::vec3(0.4f)));
    ++k;
  }
  return out;
}

Entity& crossing(Shapes& s, Entity& parent, const CityMap& m, float x, int k) {
  float lift = Shapes::kSolidFloor + 3.0f;
  Entity& c = s.group(&parent, "Crossing " + std::to_string(k), {x, lift, m.rail_z});
  c.set_tag("crossing");
  // Along the rail, wider than the road by the reach it sees the train come from.
  c.add<engine::BoxCollider>(glm::vec3(m.road_width + 2 * kWarnReach, 6.0f, 4.0f), glm::vec3(0.0f),
                             true);
  Entity& g = s.group(&c, "Signals", {0, -lift, 0});
  float kerb = m.road_width * 0.5f + 1.5f;
  // A post each side of the road facing the traffic that comes to it, and a
  // third on the far kerb: each with a red and a white lamp.
  std::vector<Entity*> lamps;
  for (auto [at, yaw] :
       {std::pair{glm::vec3(kerb, 0, -5.0f), 180.0f}, std::pair{glm::vec3(-kerb, 0, 5.0f), 0.0f},
        std::pair{glm::vec3(-kerb, 0, -5.0f), 180.0f}}) {
    auto pair = signal(s, g, "Crossing signal", at, yaw, {"tail_light", "lamp"});
    lamps.insert(lamps.end(), pair.begin(), pair.end());
  }
  // The road's own light: red to stop, green to go.
  auto road = signal(s, g, "Road light", {kerb, 0, 5.5f}, 0.0f, {"tail_light", "guide_delivery"});
  auto& script = c.add<game::trainsxcript>();
  script.trafficlightred = engine::Ref<Entity>(*road[0]);
  script.trafficlightgreen = engine::Ref<Entity>(*road[1]);
  for (Entity* l : lamps) script.trafficlights.push_back(engine::Ref<Entity>(*l));
  // Go until the train comes.
  road[0]->set_shown(false);
  for (size_t i = 0; i < lamps.size(); ++i) lamps[i]->set_shown(i % 2 == 1);
  return c;
}

}  // namespace

void build_city_crossings(Shapes& s, const CityMap& m, Roadside& out) {
  out.train = &train(s, m);
  Entity& g = s.group(nullptr, "Level crossings");
  int k = 0;
  for (float x : m.x_lines()) {
    Entity& c = crossing(s, g, m, x, k++);
    out.crossings.push_back(&c);
    if (out.flow)
      out.flow->crossings.push_back(
          {{x, m.rail_z}, engine::Ref<Entity>(*c.get<game::trainsxcript>()->trafficlightred)});
  }
}

}  // namespace scenes
