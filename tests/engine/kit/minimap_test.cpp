/*
 * Builds small scenes holding a minimap, a truck and places to go, and checks the way, distance,
 * bearing and marker that the map works out. The first test has a behaviour set the destination on
 * each frame, so a new choice shows only after a frame has run. The second sets it once and moves
 * the truck by hand, reading the map straight after each move.
 */
#include <gtest/gtest.h>

#include "engine/kit/minimap.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::UiWorld;

TEST(Minimap, FollowsADestinationSetEveryFrameAndShowsWayAndDistance) {
  UiWorld w;
  engine::Minimap* map = nullptr;
  Entity *truck = nullptr, *trailer = nullptr, *parking = nullptr;
  struct Chooser : engine::Behaviour {  // points the map as a level manager does
    engine::Minimap* map = nullptr;
    Entity *a = nullptr, *b = nullptr;
    bool hitched = false;
    void on_update() override { map->set_destination(hitched ? b : a); }
  };
  Chooser* chooser = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& m = UiWorld::box(sc, root, "Minimap", {1600, 700}, {300, 300});
    map = &m.add<engine::Minimap>();
    map->range = 100;
    truck = &sc.create("Truck");
    trailer = &sc.create("Trailer");
    trailer->set_local_position({0, 0, 50});
    parking = &sc.create("Parking");
    parking->set_local_position({-300, 0, 400});
    map->target = truck;
    chooser = &sc.create("Manager").add<Chooser>();
    chooser->map = map;
    chooser->a = trailer;
    chooser->b = parking;
  });
  // No frame has run yet, so the chooser has not given the map a destination.
  EXPECT_FALSE(map->has_route());
  w.frames(1);
  EXPECT_EQ(map->destination(), trailer);
  EXPECT_FLOAT_EQ(map->distance(), 50.0f);
  EXPECT_FLOAT_EQ(map->bearing(), 0.0f);
  EXPECT_TRUE(map->destination_on_map());
  // The map is 300 wide, so its radius is 150, and 50 m of a 100 m range lands at 75. The marker
  // is measured from the map's centre.
  EXPECT_NEAR(map->marker().y, 75.0f, 1e-3) << "ahead is up; half the range is half the radius";

  truck->set_euler({0, 90, 0});  // facing +X: the trailer is now to the left
  // No frame runs after the truck is turned, so turn and marker have to follow its present heading
  // when they are asked for.
  EXPECT_NEAR(map->turn(), -90.0f, 1e-3);
  EXPECT_NEAR(map->marker().x, -75.0f, 1e-3);

  chooser->hitched = true;
  w.frames(1);
  EXPECT_EQ(map->destination(), parking);
  EXPECT_FLOAT_EQ(map->distance(), 500.0f);
  // A 300, 400, 500 triangle. The bearing is taken clockwise from +Z, whatever way the truck
  // faces: -36.87 degrees, given as 323.13.
  EXPECT_NEAR(map->bearing(), 323.1301f, 1e-3);
  EXPECT_FALSE(map->destination_on_map());
  EXPECT_NEAR(glm::length(map->marker()), 150.0f, 1e-3) << "held on the edge";

  // The map moves on screen with its element (its pivot, here its bottom left).
  map->entity().set_local_position({-478, 300, 0});
  EXPECT_NEAR(map->entity().get<engine::Rect>()->world_position().x, 960 - 478, 1e-3);
  EXPECT_NEAR(map->entity().get<engine::Rect>()->screen_rect().min.y, 540 + 300, 1e-3);

  parking->destroy();
  // The chooser hands its pointer to the map on each update, so it must drop the destroyed entity
  // before the next frame.
  chooser->b = nullptr;
  w.frames(1);
  EXPECT_FALSE(map->has_route());
  EXPECT_EQ(map->distance(), 0.0f);
}

// With guide points the way runs through those still ahead, and the distance
// is its length: following the points it only shrinks.
TEST(Minimap, TheWayRunsAlongTheGuidePointsAndItsLengthIsTheDistance) {
  UiWorld w;
  engine::Minimap* map = nullptr;
  Entity *truck = nullptr, *guide = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& m = UiWorld::box(sc, root, "Minimap", {1600, 700}, {300, 300});
    map = &m.add<engine::Minimap>();
    truck = &sc.create("Truck");
    Entity& hidden_phase = sc.create("Delivery");
    sc.create("Far", &hidden_phase).set_local_position({500, 0, 500});
    // Its child lies far off the route. Were a hidden guide's points used, the way would run
    // through 500, 500 and both the length and the point count below would be wrong.
    hidden_phase.set_shown(false);
    guide = &sc.create("Approach");
    // An L: 100 north, then 100 east to the goal.
    sc.create("A1", guide).set_local_position({0, 0, 50});
    sc.create("A2", guide).set_local_position({0, 0, 100});
    sc.create("A3", guide).set_local_position({50, 0, 100});
    Entity& goal = sc.create("Goal");
    goal.set_local_position({100, 0, 100});
    map->target = truck;
    map->guides = {engine::Ref<Entity>(hidden_phase), engine::Ref<Entity>(*guide)};
    map->set_destination(&goal);
  });
  EXPECT_FLOAT_EQ(map->distance(), 200.0f) << "along the way, not the 141 m straight line";
  // The truck, the three guide points and the goal.
  EXPECT_EQ(map->way().size(), 5u);
  float last = map->distance();
  // The lengths left are 170, 140, 101, 70 and 30 m. The points sit close to the corner and on
  // both legs, where a passed guide point still counted would make the way longer.
  for (glm::vec3 p : {glm::vec3(0, 0, 30), glm::vec3(0, 0, 60), glm::vec3(0, 0, 99),
                      glm::vec3(30, 0, 100), glm::vec3(70, 0, 100)}) {
    truck->set_local_position(p);
    float d = map->distance();
    EXPECT_LT(d, last) << p.x << ", " << p.z;
    last = d;
  }
  EXPECT_NEAR(last, 30.0f, 1e-3f);
  EXPECT_EQ(map->way().size(), 2u) << "only the goal is left ahead";
}
