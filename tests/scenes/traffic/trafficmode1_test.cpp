#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/device/device.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/city/trainsxcript.h"
#include "game/class_values.h"
#include "game/core/keys.h"
#include "game/customization/store.h"
#include "game/menu/menu_scene.h"
#include "game/traffic/traffic_run.h"
#include "game/traffic/trafficmode1_barrier.h"
#include "scenes/scene_list.h"
#include "scenes/traffic/traffic_levels.h"
#include "tests/support/test_world.h"

namespace {

using engine::Entity;
using game::MenuScene;
using scenes::TrafficLayouts;

// The real "trafficmode1" scene, headless, on a fresh save, as the garage
// menu leaves it: the screen landscape until the scene turns it.
struct TrafficMode : testing_support::TestWorld {
  static constexpr float kCityPace = 9.0f;  // m/s: a careful driver's speed through town

  TrafficMode() : TestWorld(scenes::scene_list()) { game::reset_class_values(); }
  ~TrafficMode() { game::reset_class_values(); }

  void open(int level, int car = 1) {
    MenuScene::trafiiclevel = level;
    game::store::carNumber = car;
    rt.load_scene("trafficmode1");
    frames(2);
  }
  Entity& get(const std::string& name) const {
    Entity* e = rt.scene().find_any(name);
    if (!e) throw std::runtime_error("no entity '" + name + "'");
    return *e;
  }
  bool shown(const std::string& name) const { return get(name).shown(); }
  engine::Vehicle& truck() const {
    return *get("Truck" + std::to_string(game::store::carNumber)).get<engine::Vehicle>();
  }
  Entity& level(int i) const { return get("Traffic level " + std::to_string(i + 1)); }
  // Drives to `goal` with the autopilot until `done` or `seconds` are over;
  // by way of the markers "Level<n>Way1", "Level<n>Way2" ... of level `along`, when given.
  template <class Done>
  bool drive(Entity& goal, double seconds, Done done, int along = -1) {
    engine::Vehicle& v = truck();
    if (along >= 0) {
      v.autopilot().cruise_speed = kCityPace;
      std::vector<glm::vec3> way;
      Entity& root = level(along);
      std::string prefix = "Level" + std::to_string(along + 1) + "Way";
      for (int k = 1; Entity* e = root.find_child(prefix + std::to_string(k)); ++k)
        way.push_back(e->position());
      way.push_back(goal.position());
      v.autopilot().follow(way);
    } else {
      v.autopilot().drive_to(goal);
    }
    v.engage_autopilot(true);
    for (int f = static_cast<int>(seconds * 60); f > 0; --f) {
      frames(1);
      if (done()) return true;
      if (along >= 0) v.autopilot().cruise_speed = red_ahead() ? 0.0f : kCityPace;
    }
    return false;
  }
  // As a driver does: a level crossing showing red, far enough ahead to stop
  // short of the rails, holds the truck; one turning red closer is driven over
  // (the train is still seconds away).
  bool red_ahead() const {
    const Entity& t = truck().entity();
    glm::vec3 f = t.rotation() * glm::vec3(0, 0, 1);
    glm::vec2 fwd = glm::normalize(glm::vec2(f.x, f.z));
    for (const auto& e : rt.scene().entities()) {
      auto* x = e->get<game::trainsxcript>();
      if (!x || !x->trafficlightred->shown_self()) continue;
      glm::vec3 d3 = e->position() - t.position();
      glm::vec2 d{d3.x, d3.z};
      float ahead = glm::dot(d, fwd), side = std::fabs(glm::dot(d, glm::vec2(fwd.y, -fwd.x)));
      if (ahead > kStopShort && ahead < kStopShort + 25.0f && side < 12.0f) return true;
    }
    return false;
  }
  static constexpr float kStopShort = 20.0f;  // m: nearer than this, it is too late to stop
};

// Each level opens upright with its own layout alone, the chosen truck at its
// start; the autopilot drives it through the traffic to the finish, whose
// panel marks that level, and that level only, reached.
TEST(TrafficMode, EachLevelLoadsUprightAndTheAutopilotReachesItsFinish) {
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    TrafficMode w;
    int car = 1 + i % 5;
    w.open(i, car);
    auto& device = w.rt.service<engine::Device>();
    EXPECT_EQ(device.orientation(), engine::Orientation::portrait);
    EXPECT_GT(device.screen_height(), device.screen_width());
    for (int k = 0; k < TrafficLayouts::kLevels; ++k) EXPECT_EQ(w.level(k).shown(), k == i) << k;
    glm::vec3 start = TrafficLayouts::game().level(i).spot("truckpos").position();
    glm::vec3 at = w.truck().entity().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(start.x, start.z)), 1.0f);
    EXPECT_EQ(w.get("LevelText").get<engine::Label>()->text, std::to_string(i + 1));
    EXPECT_TRUE(w.shown("DriveControls"));

    Entity& finish = *w.level(i).find_child("finish");
    bool done = w.drive(
        finish, 400, [&] { return w.shown("CompletePanel"); }, i);
    ASSERT_TRUE(done) << (w.shown("FailPanel") ? "off the road at " : "held up at ")
                      << w.truck().entity().position().x << ", " << w.truck().entity().position().z;
    EXPECT_FALSE(w.shown("FailPanel"));
    EXPECT_FALSE(w.shown("DriveControls"));
    EXPECT_FALSE(finish.shown()) << "reached, put away: the drive's goal is done";
    EXPECT_TRUE(w.truck().entity().get<engine::Body>()->kinematic()) << "held at the finish";
    for (int k = 1; k <= TrafficLayouts::kLevels; ++k)
      EXPECT_EQ(w.store->get_int(game::keys::traffic_level(k)), k == i + 1 ? 1 : 0) << k;
    EXPECT_FALSE(w.store->has(game::keys::city_level(i + 1)));
  }
}

// The truck stopped across the kerb lane, where the traffic beside it runs:
// the cars queue behind it or pass in their lanes, none shoves it, and the
// run goes on.
TEST(TrafficMode, TheTrafficNeverShovesAStoppedTruck) {
  for (int i = 0; i < TrafficLayouts::kLevels; ++i) {
    SCOPED_TRACE("traffic level " + std::to_string(i + 1));
    TrafficMode w;
    w.open(i);
    const scenes::GroundSpot& start = TrafficLayouts::game().level(i).spot("truckpos");
    Entity& t = w.truck().entity();
    t.set_position(
        glm::vec3(start.offset(0.0f, 2.2f).x, t.position().y, start.offset(0.0f, 2.2f).y));
    w.frames(30);  // settled on its wheels
    glm::vec3 from = t.position();
    w.frames(60 * 45);
    EXPECT_LT(glm::distance(glm::vec2(t.position().x, t.position().z), glm::vec2(from.x, from.z)),
              0.3f);
    EXPECT_FALSE(w.shown("FailPanel"));
  }
}

// Off the road, the run ends on the failure panel: no level is marked, the
// finish later changes nothing, and retry opens the level afresh.
TEST(TrafficMode, LeavingTheRoadEndsTheRunOnTheFailurePanel) {
  TrafficMode w;
  w.open(4);
  // A point beyond the road's right edge, a little ahead.
  Entity& aside = w.rt.scene().create("Aside");
  glm::vec3 start = w.truck().entity().position();
  aside.set_position(start + glm::vec3(16.0f, 0.0f, 40.0f));
  ASSERT_TRUE(w.drive(aside, 30, [&] { return w.shown("FailPanel"); }));
  EXPECT_FALSE(w.shown("CompletePanel"));
  EXPECT_FALSE(w.shown("DriveControls"));
  auto& run = *w.truck().entity().get<game::TrafficRun>();
  run.complete();
  EXPECT_FALSE(w.shown("CompletePanel")) << "the first outcome stands";
  for (int k = 1; k <= TrafficLayouts::kLevels; ++k)
    EXPECT_EQ(w.store->get_int(game::keys::traffic_level(k)), 0) << k;

  run.replay();
  w.frames(2);
  EXPECT_EQ(w.rt.scene().name(), "trafficmode1");
  EXPECT_FALSE(w.shown("FailPanel"));
  EXPECT_TRUE(w.level(4).shown());
  EXPECT_LT(glm::distance(w.truck().entity().position(), start), 1.0f);
}

// The finish panel goes on to the next level, the garage menu after the last
// or from home; the pause panel stops the clock.
TEST(TrafficMode, NextOpensTheFollowingLevelAndPauseStopsTime) {
  TrafficMode w;
  w.open(2, 3);
  auto& run = *w.truck().entity().get<game::TrafficRun>();
  run.Pause();
  EXPECT_TRUE(w.shown("PausePanel"));
  EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 0.0f);
  run.resume();
  EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 1.0f);
  run.complete();
  EXPECT_EQ(w.store->get_int("l2d3"), 1);
  run.next();
  w.frames(2);
  EXPECT_EQ(MenuScene::trafiiclevel, 3);
  EXPECT_TRUE(w.level(3).shown());
  EXPECT_FALSE(w.level(2).shown());
  EXPECT_TRUE(w.shown("Truck3"));

  // After the last level, and from home, the garage menu.
  for (bool last : {true, false}) {
    w.open(last ? 9 : 5);
    auto& r = *w.truck().entity().get<game::TrafficRun>();
    r.complete();
    if (last) {
      r.next();
    } else {
      r.Home();
    }
    w.frames(2);
    EXPECT_EQ(w.rt.scene().name(), "Menu");
    EXPECT_EQ(MenuScene::trafiiclevel, last ? 9 : 5);
  }
}

// The vehicle barriers of the shown level rise for the cars that reach them.
TEST(TrafficMode, VehicleBarriersRiseForTheTraffic) {
  TrafficMode w;
  w.open(9);
  Entity& barrier = *w.level(9).find_child("Vehicle barrier");
  auto& arm = *barrier.child(0).get<engine::AnimController>();
  EXPECT_NE(barrier.get<game::TRAFFICMODE1>(), nullptr);
  bool raised = false;
  for (int f = 0; f < 60 * 90 && !raised; ++f) {
    w.frames(1);
    raised = arm.flag("Animon");
  }
  EXPECT_TRUE(raised);
}

}  // namespace
