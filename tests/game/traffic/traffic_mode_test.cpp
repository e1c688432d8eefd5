/*
 * Checks two scripts that turn the choices held in MenuScene's statics into visible or stored
 * results. Each test sets the statics, builds a scene, runs one frame and reads the outcome: store
 * keys for the first, shown entities and the camera's far clip for the second.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "engine/store/store.h"
#include "game/class_values.h"
#include "game/menu/menu_scene.h"
#include "game/traffic/lvelelovk2dmode.h"
#include "game/traffic/posiions.h"
#include "tests/support/test_world.h"

namespace {

using game::MenuScene;

// The choices are statics that outlive the world, so they are reset on both sides: no test starts
// from another's values or leaves its own behind.
struct Fixture : testing_support::TestWorld {
  Fixture() { game::reset_class_values(); }
  ~Fixture() { game::reset_class_values(); }
};

TEST(Lvelelovk2dmode, MarksTheTrafficLevelEachTimeItIsShownWithinTheTen) {
  for (int level : {-1, 0, 4, 9, 10}) {
    SCOPED_TRACE(level);
    Fixture w;
    MenuScene::trafiiclevel = level;
    MenuScene::LevelNo = 3;  // the career's choice plays no part
    engine::Entity* marker = nullptr;
    w.load([&](engine::Scene& sc) {
      marker = &sc.create("Marker");
      marker->add<game::lvelelovk2dmode>();
    });
    w.frames(1);
    bool within = level >= 0 && level <= 9;
    // Level 4 must set l2d5 alone. Level 10 would fall on l2d11, which the loop also reaches, but
    // it is past the ten and must stay 0.
    for (int k = 0; k <= 11; ++k) {
      EXPECT_EQ(w.store->get_int("l2d" + std::to_string(k)), within && k == level + 1 ? 1 : 0) << k;
      EXPECT_FALSE(w.store->has("l" + std::to_string(k)));
    }
    // With the key wiped and no frame run in between, a 1 here can only come from the showing
    // itself.
    w.store->set_int("l2d" + std::to_string(level + 1), 0);
    marker->set_shown(false);
    marker->set_shown(true);
    EXPECT_EQ(w.store->get_int("l2d" + std::to_string(level + 1)), within ? 1 : 0);
  }
}

// The light set-up shows the layout the scene's own choice picks: the city
// mission, or in the traffic mode the traffic level, whatever the other holds.
TEST(Posiions, ShowsTheLayoutOfTheChoiceItIsSetTo) {
  struct Case {
    game::Posiions::Pick pick;
    int mission, traffic, shown;
  };
  // The first two rows hold the same mission 1 and traffic 2, so only the pick can move the shown
  // layout from 1 to 2.
  for (const Case& c :
       {Case{game::Posiions::Pick::mission, 1, 2, 1}, Case{game::Posiions::Pick::traffic, 1, 2, 2},
        Case{game::Posiions::Pick::traffic, 0, 3, 3}}) {
    SCOPED_TRACE(c.shown);
    Fixture w;
    MenuScene::LevelNo = c.mission;
    MenuScene::trafiiclevel = c.traffic;
    MenuScene::camfar = 1;
    MenuScene::controlNumber = 1;
    std::vector<engine::Entity*> levels, control;
    engine::Camera* camera = nullptr;
    w.load([&](engine::Scene& sc) {
      for (int i = 0; i < 4; ++i) {
        levels.push_back(&sc.create("Level " + std::to_string(i)));
        levels.back()->set_shown(false);
      }
      for (int i = 0; i < 2; ++i) control.push_back(&sc.create("Control " + std::to_string(i)));
      camera = &sc.create("Camera").add<engine::Camera>();
      auto& p = sc.create("Posiions").add<game::Posiions>();
      p.pick = c.pick;
      for (auto* l : levels) p.levels.push_back(engine::ref_to(*l));
      for (auto* e : control) p.control.push_back(engine::ref_to(*e));
      p.myCamera = engine::ref_to(*camera);
    });
    w.frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(levels[static_cast<size_t>(i)]->shown(), i == c.shown);
    EXPECT_FLOAT_EQ(camera->far_clip(), 300.0f);
    EXPECT_FALSE(control[0]->shown());
    EXPECT_TRUE(control[1]->shown());
  }
}

}  // namespace
