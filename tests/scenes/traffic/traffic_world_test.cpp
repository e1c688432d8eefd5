#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/kit/path_follower.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/render.h"
#include "engine/runtime/scene.h"
#include "game/ambience/rotate.h"
#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"
#include "scenes/traffic/traffic_builder.h"
#include "scenes/traffic/traffic_city.h"
#include "scenes/traffic/traffic_levels.h"
#include "scenes/traffic/traffic_world.h"
#include "tests/support/test_world.h"

using engine::Entity;

namespace {

// The traffic mode's city with its ten levels (hidden) and 24 vehicles on the city's loops.
struct WorldBuild : testing_support::TestWorld {
  scenes::TrafficWorld world;
  scenes::TrafficLevelSet levels;
  std::vector<scenes::LaneVehicle> traffic;

  WorldBuild() {
    load([this](engine::Scene& sc) {
      scenes::Palette palette(rt.service<engine::Render>().textures());
      scenes::Shapes shapes(sc, palette);
      world = scenes::build_traffic_world(shapes, scenes::TrafficCity::game());
      levels = scenes::TrafficBuilder::levels(shapes, scenes::TrafficLayouts::game());
      traffic = scenes::TrafficBuilder::city(shapes, nullptr, scenes::TrafficLayouts::game(), 24);
    });
    frames(1);
  }
  engine::Scene& scene() { return rt.scene(); }
};

Entity* first_child(Entity* e) { return e && e->child_count() ? &e->child(0) : nullptr; }

// A solid box of the built city, in world space.
struct Solid {
  glm::vec3 centre, half;
  glm::mat3 axes;
  std::string name;
  bool holds(glm::vec3 p, float room) const {
    glm::vec3 d = glm::transpose(axes) * (p - centre);
    return std::fabs(d.x) < half.x + room && std::fabs(d.y) < half.y + room &&
           std::fabs(d.z) < half.z + room;
  }
};

// Part of something that opens in play (a barrier arm, a gate door).
bool opens(const Entity* e) {
  for (; e; e = e->parent())
    if (e->get<engine::AnimController>() || e->get<engine::ClipPlayer>()) return true;
  return false;
}

std::vector<Solid> solids(const engine::Scene& sc) {
  std::vector<Solid> out;
  for (const auto& e : sc.entities()) {
    if (opens(e.get())) continue;
    auto* c = e->get<engine::BoxCollider>();
    if (!c || c->trigger() || !c->enabled() || !e->shown() || e->name() == "Land collider")
      continue;
    if (e->get<engine::Body>() && !e->get<engine::Body>()->kinematic()) continue;
    if (e->tag() == "Car" || e->tag() == "lights" || e->tag() == "lights1") continue;  // they move
    glm::vec3 scale = e->lossy_scale();
    out.push_back({e->to_world(c->centre()), c->size() * scale * 0.5f,
                   glm::mat3_cast(e->rotation()), e->name()});
  }
  return out;
}

}  // namespace

// Nothing solid stands on any traffic level's way: the truck's middle keeps
// a metre and a half from every wall, post, pump, trunk and parked thing (the
// barriers and gate doors that open aside).
TEST(TrafficWorld, NothingSolidStandsOnAnyLevelsWay) {
  WorldBuild w;
  std::vector<Solid> city = solids(w.scene());
  EXPECT_GT(city.size(), 500u);
  for (int i = 0; i < scenes::TrafficLayouts::kLevels; ++i) {
    const std::vector<glm::vec2>& route = scenes::TrafficLayouts::game().level(i).route("drive");
    int hits = 0;
    for (size_t k = 0; k + 1 < route.size(); ++k) {
      int n = std::max(1, static_cast<int>(glm::distance(route[k], route[k + 1])));
      for (int j = 0; j <= n; ++j) {
        glm::vec2 p = glm::mix(route[k], route[k + 1], static_cast<float>(j) / n);
        for (const Solid& s : city)
          if (s.holds({p.x, 1.5f, p.y}, 1.5f) && hits++ == 0)
            ADD_FAILURE() << "level " << i + 1 << " runs into " << s.name << " at " << p.x << ", "
                          << p.y;
      }
    }
    // The level's vehicle barriers, their arms down, keep clear of its way too.
    std::vector<Solid> arms;
    for (Entity* b : w.levels.levels[static_cast<size_t>(i)].barriers) {
      Entity* arm = b->find_child("Arm");
      ASSERT_NE(arm, nullptr);
      glm::vec3 size = arm->get<engine::BoxCollider>()->size() * arm->lossy_scale();
      glm::vec3 at = arm->to_world(arm->get<engine::BoxCollider>()->centre());
      arms.push_back({at, size * 0.5f, glm::mat3_cast(arm->rotation()), "arm"});
    }
    int near = 0;
    for (size_t k = 0; k + 1 < route.size(); ++k)
      for (int j = 0; j <= 1000; ++j) {
        glm::vec2 p = glm::mix(route[k], route[k + 1], j / 1000.0f);
        for (const Solid& s : arms)
          if (s.holds({p.x, 1.0f, p.y}, 1.6f) && near++ == 0)
            ADD_FAILURE() << "level " << i + 1 << ": a barrier arm reaches the way at " << p.x
                          << ", " << p.y;
      }
  }
}

// What the scripts reach: the toll's barrier flags at its zone's first
// child's first child; each crossing's six lamps and signals; the two trains.
TEST(TrafficWorld, VolumesCarryWhatTheirScriptsReachFor) {
  WorldBuild w;
  ASSERT_EQ(w.world.toll_zones.size(), 2u);
  for (Entity* zone : w.world.toll_zones) {
    EXPECT_EQ(zone->tag(), "stop");
    EXPECT_NE(first_child(first_child(zone))->get<engine::AnimController>(), nullptr);
    EXPECT_TRUE(zone->get<engine::BoxCollider>()->trigger());
  }
  ASSERT_EQ(w.world.crossings.size(), 9u);
  for (const auto& c : w.world.crossings) {
    ASSERT_EQ(c.lamps.size(), 6u);
    EXPECT_TRUE(c.green->shown_self());
    EXPECT_FALSE(c.red->shown_self());
  }
  ASSERT_EQ(w.world.trains.size(), 2u);
  EXPECT_EQ(w.world.trains[0].entity->tag(), "lights");
  EXPECT_EQ(w.world.trains[1].entity->tag(), "lights1");
}

// At least twenty traffic vehicles drive the city's loops at once, their wheels turning.
TEST(TrafficWorld, TrafficDrivesTheCityLoops) {
  WorldBuild w;
  ASSERT_EQ(w.traffic.size(), 24u);
  std::vector<glm::vec3> from;
  for (const auto& v : w.traffic) {
    from.push_back(v.entity->position());
    EXPECT_EQ(v.entity->tag(), "Car");
    EXPECT_GE(v.wheels.size(), 4u);
    for (Entity* wheel : v.wheels) EXPECT_NE(wheel->get<game::Rotate>(), nullptr);
  }
  w.frames(120);
  int moving = 0;
  for (size_t i = 0; i < w.traffic.size(); ++i)
    if (glm::distance(w.traffic[i].entity->position(), from[i]) > 8.0f) ++moving;
  EXPECT_EQ(moving, 24);
  for (const auto& t : w.world.trains) EXPECT_FALSE(t.follower->paused());
}

// The traffic mode's levels: each hidden with its own "truckpos", its cars
// spread apart round its lanes, its vehicle barriers' flags at their first
// child; shown, its cars drive.
TEST(TrafficWorld, TrafficLevelsAreLaidOutWithTheirCarsApart) {
  testing_support::TestWorld w;
  scenes::TrafficLevelSet set;
  w.load([&](engine::Scene& sc) {
    scenes::Palette palette(w.rt.service<engine::Render>().textures());
    scenes::Shapes shapes(sc, palette);
    set = scenes::TrafficBuilder::levels(shapes, scenes::TrafficLayouts::game());
  });
  w.frames(1);
  ASSERT_EQ(set.levels.size(), 10u);
  EXPECT_EQ(w.rt.scene().find("truckpos"), nullptr);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    const auto& level = set.levels[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int>(level.vehicles.size()),
              scenes::TrafficLayouts::cars(scenes::TrafficLayouts::game().level(i)));
    for (size_t a = 0; a < level.vehicles.size(); ++a)
      for (size_t b = a + 1; b < level.vehicles.size(); ++b)
        EXPECT_GT(glm::distance(level.vehicles[a].entity->position(),
                                level.vehicles[b].entity->position()),
                  6.0f);
    ASSERT_FALSE(level.barriers.empty());
    for (Entity* barrier : level.barriers) {
      EXPECT_NE(first_child(barrier)->get<engine::AnimController>(), nullptr);
      EXPECT_NE(barrier->get<engine::Body>(), nullptr);
    }
  }
  set.levels[4].root->set_shown(true);
  EXPECT_EQ(w.rt.scene().find("truckpos")->parent(), set.levels[4].root);
  glm::vec3 from = set.levels[4].vehicles[0].entity->position();
  w.frames(60);
  EXPECT_GT(glm::distance(set.levels[4].vehicles[0].entity->position(), from), 5.0f);
}
