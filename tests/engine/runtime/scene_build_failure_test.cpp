#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/runtime.h"

namespace {

struct Counts : engine::Behaviour {
  int* updates = nullptr;
  void on_update() override { ++*updates; }
};

// A scene that cannot be built is not kept half-built: its entities are gone,
// the reason is held and handed on once, and the next good build clears it.
TEST(SceneBuildFailure, ThrowingBuilderLeavesAnEmptySceneAndSaysWhy) {
  int updates = 0;
  engine::SceneList scenes = {
      {"Good", [](engine::Scene& s) { s.create("Ground"); }},
      {"Broken",
       [&](engine::Scene& s) {
         s.create("HalfBuilt").add<Counts>().updates = &updates;
         throw std::runtime_error("level.json: level 3: spots: not a list");
       }},
  };
  engine::Runtime rt(scenes);
  std::vector<std::string> told;
  rt.on_scene_failed = [&](const engine::Runtime::BuildFailure& f) {
    told.push_back(f.scene + " / " + f.what);
  };
  rt.load_scene("Broken");
  ASSERT_TRUE(rt.build_failure());
  EXPECT_EQ(rt.build_failure()->scene, "Broken");
  EXPECT_EQ(rt.build_failure()->what, "level.json: level 3: spots: not a list");
  EXPECT_EQ(told, std::vector<std::string>{"Broken / level.json: level 3: spots: not a list"});
  EXPECT_EQ(rt.scene().name(), "Broken");
  EXPECT_EQ(rt.scene().find_any("HalfBuilt"), nullptr);
  rt.step(1.0 / 60);
  EXPECT_EQ(updates, 0) << "a half-built entity ran";

  rt.step(1.0 / 60);
  rt.load_scene("Good");
  EXPECT_FALSE(rt.build_failure());
  EXPECT_NE(rt.scene().find_any("Ground"), nullptr);
  EXPECT_EQ(told.size(), 1u);
}

}  // namespace
