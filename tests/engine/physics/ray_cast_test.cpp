/*
 * Builds one scene of boxes and fires rays through it, checking how the layer mask, the range, the
 * direction and the trigger flag decide what a ray hits. A table of cases runs first and leaves
 * the scene as it was loaded. After the table a new box is put in the path of the forward ray and
 * then moved, so the later checks depend on that order. The last check casts past a body whose
 * collider an earlier case did hit.
 */
#include <gtest/gtest.h>

#include "tests/support/physics_world.h"

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using testing_support::PhysicsWorld;

TEST(RayCast, FindsTheNearestColliderOnTheMaskWithPointNormalAndEntity) {
  PhysicsWorld w;
  auto& layers = w.physics.layers();
  int player = w.physics.layer("Player");
  int walls = layers.define("Walls");
  ASSERT_GE(player, 0);
  ASSERT_GE(walls, 0);
  EXPECT_EQ(layers.define("Walls"), walls) << "naming twice finds the same layer";
  Entity* cab = nullptr;
  w.load([&](engine::Scene& sc) {
    // Roads are boxes kilometres across; hits on them must stay exact.
    Entity& ground = sc.create("Ground");
    ground.set_local_position({0, -0.5f, 0});
    ground.add<BoxCollider>(glm::vec3(4000, 1, 4000));
    Entity& wall = sc.create("Wall");
    wall.set_layer(walls);
    wall.set_local_position({0, 1, 10});
    wall.add<BoxCollider>(glm::vec3(10, 2, 1));
    Entity& fog = sc.create("Fog");
    fog.set_local_position({0, 1, 5});
    fog.add<BoxCollider>(glm::vec3(4.0f)).set_trigger(true);
    // A body whose box sits on a child entity: the hit names the child.
    Entity& truck = sc.create("Truck");
    truck.set_local_position({0, 1, -10});
    truck.add<Body>(100.0f).set_kinematic(true);
    cab = &sc.create("Cab", &truck);
    cab->set_layer(player);
    cab->add<BoxCollider>(glm::vec3(2.0f));
  });

  // One ray and the hit it must give. With a null entity the distance and normal are not read.
  struct Case {
    const char* name;
    glm::vec3 origin, dir;
    uint32_t mask;
    bool triggers;
    const char* entity;  // null: no hit
    float distance;
    glm::vec3 normal;
  };
  const uint32_t all = engine::Layers::kRayDefault;
  const Case cases[] = {
      {"forward to the wall", {0, 1, 0}, {0, 0, 1}, all, false, "Wall", 9.5f, {0, 0, -1}},
      {"the fog is seen when asked", {0, 1, 0}, {0, 0, 1}, all, true, "Fog", 3.0f, {0, 0, -1}},
      {"wall layer left out",
       {0, 1, 0},
       {0, 0, 2},
       all & ~engine::Layers::bit(walls),
       false,
       nullptr,
       0,
       {}},
      {"down to the ground", {3, 4, 0}, {0, -1, 0}, all, false, "Ground", 4.0f, {0, 1, 0}},
      {"a grazing ray far out",
       {1500, 0.8f, 0},
       {0.3f, -1, 0},
       all,
       false,
       "Ground",
       0.8352f,
       {0, 1, 0}},
      {"back to the cab", {0, 1, 0}, {0, 0, -1}, all, false, "Cab", 9.0f, {0, 0, 1}},
      {"only the player layer",
       {0, 1, -20},
       {0, 0, 1},
       engine::Layers::bit(player),
       false,
       "Cab",
       9.0f,
       {0, 0, -1}},
      {"too short", {0, 1, 0}, {0, 0, 1}, all, false, nullptr, 0, {}},
      {"no direction", {0, 1, 0}, {0, 0, 0}, all, false, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The range is picked by the case's name, so renaming "too short" would give it 50 metres and
    // it would hit the wall at 9.5.
    float range = std::string(c.name) == "too short" ? 5.0f : 50.0f;
    auto hit = w.physics.ray_cast(c.origin, c.dir, range, c.mask, c.triggers);
    if (!c.entity) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    // The hit is dereferenced below, so an empty one ends the whole test here, later cases
    // included.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->entity->name(), c.entity);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    // Distance is in metres along the normalised direction, not in multiples of dir: the grazing
    // ray drops 0.8 over a direction 1.044 long, which gives 0.8352.
    EXPECT_NEAR(glm::length(hit->point - (c.origin + glm::normalize(c.dir) * c.distance)), 0.0f,
                1e-3f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-3f);
  }

  // Colliders made this frame are seen at once, before any step.
  Entity& crate = w.rt.scene().create("Crate");
  crate.set_local_position({0, 1, 2});
  crate.add<BoxCollider>(glm::vec3(1.0f));
  // Takes the crate into the scene without running a step; its near face is at z 1.5, in front of
  // the wall.
  w.rt.scene().take_in_new();
  auto hit = w.physics.ray_cast({0, 1, 0}, {0, 0, 1}, 50.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->entity, &crate);
  // ... and a moved one where it now stands.
  crate.set_position({0, 1, 4});
  hit = w.physics.ray_cast({0, 1, 0}, {0, 0, 1}, 50.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
  // The cab's near face is at z -11, nine metres along this fifteen metre ray, so it is passed
  // over because it belongs to the truck's body and not because it is out of reach.
  EXPECT_EQ(w.physics.ray_cast_past(cab->parent()->get<Body>(), {0, 1, -20}, {0, 0, 1}, 15.0f,
                                    engine::Layers::bit(player)),
            std::nullopt)
      << "a vehicle's own rays pass through it";
}
