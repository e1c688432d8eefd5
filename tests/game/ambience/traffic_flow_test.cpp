#include <gtest/gtest.h>

#include <string>

#include "engine/kit/path_follower.h"
#include "game/ambience/traffic_flow.h"
#include "tests/support/test_world.h"

using engine::Entity;
using game::TrafficFlow;
using testing_support::TestWorld;

namespace {

// A straight lane east along z = -3.5 through a junction at x = 100, the flow
// over it, and whatever a case stands in the lane.
struct Lane {
  TestWorld w;
  TrafficFlow* flow = nullptr;
  std::vector<engine::PathFollower*> cars;

  engine::PathFollower& car(engine::Scene& sc, glm::vec3 from, glm::vec3 to, float cruise) {
    Entity& e = sc.create("Car" + std::to_string(cars.size()));
    e.set_local_position(from);
    auto& f = e.add<engine::PathFollower>();
    f.points = {from, to};
    f.loop = false;
    TrafficFlow::Vehicle v;
    v.follower = engine::Ref<engine::PathFollower>(f);
    v.cruise = v.speed = cruise;
    flow->vehicles.push_back(v);
    cars.push_back(&f);
    return f;
  }
  void build(const std::function<void(engine::Scene&)>& more) {
    w.load([&](engine::Scene& sc) {
      flow = &sc.create("Flow").add<TrafficFlow>();
      flow->x_lines = {100.0f};
      flow->z_lines = {0.0f};
      car(sc, {0, 0, -3.5f}, {1000, 0, -3.5f}, 10.0f);
      more(sc);
    });
  }
  float front() const { return cars[0]->entity().position().x + 2.2f; }
};

}  // namespace

// Whatever stands in its lane, the car stops short of it, and goes on once it
// has gone: a standing car, the truck, a red light, a crossing closed for the train.
TEST(TrafficFlow, ACarStopsShortOfWhatIsAheadAndGoesOnWhenItClears) {
  enum Case { standing_car, truck, red_light, closed_crossing };
  for (Case c : {standing_car, truck, red_light, closed_crossing}) {
    SCOPED_TRACE(c);
    Lane l;
    Entity* thing = nullptr;
    l.build([&](engine::Scene& sc) {
      if (c == standing_car) {
        l.car(sc, {80, 0, -3.5f}, {1000, 0, -3.5f}, 0.0f);
      } else if (c == truck) {
        thing = &sc.create("Truck");
        thing->set_tag("Player");
        thing->set_local_position({80, 0, -3.5f});
        thing->set_euler({0, 90, 0});
      } else if (c == red_light) {
        l.flow->lit = {{100.0f, 0.0f}};  // east-west waits for the first 16.5 s
      } else {
        thing = &sc.create("Crossing red");
        l.flow->crossings.push_back({{60.0f, 0.0f}, engine::Ref<Entity>(*thing)});
      }
    });
    l.w.frames(60 * 12);
    float stop_before = c == standing_car ? 80.0f - 2.2f
                        : c == truck      ? 80.0f - 3.0f - 1.3f
                        : c == red_light  ? 100.0f - 7.0f
                                          : 60.0f - 5.0f;
    EXPECT_LT(l.front(), stop_before);
    EXPECT_GT(l.front(), stop_before - 12.0f) << "it drove up to it";
    EXPECT_LT(l.flow->vehicles[0].speed, 0.05f);
    if (c == standing_car) l.flow->vehicles[1].cruise = 10.0f;
    if (c == truck) thing->set_position({80, 0, 40});
    if (c == closed_crossing) thing->set_shown(false);
    l.w.frames(60 * 8);
    EXPECT_GT(l.front(), 105.0f) << "it drove on";
  }
}

// The lights give each axis in turn green, amber and a red that lasts while the other is green.
TEST(TrafficFlow, TheLightsGiveEachWayGreenInTurn) {
  using L = TrafficFlow::Light;
  struct At {
    double t;
    L north_south, east_west;
  };
  for (At a : {At{0.0, L::green, L::red}, At{13.0, L::amber, L::red}, At{15.8, L::red, L::red},
               At{17.0, L::red, L::green}, At{29.0, L::red, L::amber}, At{32.5, L::red, L::red},
               At{33.5, L::green, L::red}}) {
    EXPECT_EQ(TrafficFlow::light(true, a.t), a.north_south) << a.t;
    EXPECT_EQ(TrafficFlow::light(false, a.t), a.east_west) << a.t;
  }
}

// Two cars coming to a junction without lights at once, one from the south and
// one from the west: one gives way, so they are never in it together, and both cross.
TEST(TrafficFlow, AtAJunctionWithoutLightsOneGivesWayToTheOther) {
  Lane l;
  l.build([&](engine::Scene& sc) { l.car(sc, {103.5f, 0, -100}, {103.5f, 0, 1000}, 10.0f); });
  auto inside = [&](engine::PathFollower* f) {
    glm::vec3 p = f->entity().position();
    return std::abs(p.x - 100.0f) < 9.0f && std::abs(p.z) < 9.0f;
  };
  int together = 0;
  for (int i = 0; i < 60 * 25; ++i) {
    l.w.frames(1);
    together += inside(l.cars[0]) && inside(l.cars[1]);
  }
  EXPECT_EQ(together, 0);
  EXPECT_GT(l.cars[0]->entity().position().x, 130.0f);
  EXPECT_GT(l.cars[1]->entity().position().z, 30.0f);
}
