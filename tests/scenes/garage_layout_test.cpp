#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "tests/scenes/reachable.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

void expect_reachable(SemiWorld& w, const std::string& state) {
  EXPECT_GT(testing_support::expect_every_button_reachable(w, state), 10) << state;
}

TEST(GarageLayout, EveryButtonIsReachableInBothOrientations) {
  const char* kinds[] = {"Hood",          "GrillLight", "SteelFrame", "HeadlightFrame",
                         "InteriorLight", "Curtain",    "Ornament"};
  for (glm::vec2 size : {glm::vec2(1920, 1080), glm::vec2(1080, 1920)}) {
    SemiWorld w;
    w.rt.service<engine::Canvas>().set_screen_size(size);
    w.store->set_int("coins", 100000);
    w.rt.add_scene({"Menu", [](engine::Scene&) {}});
    w.open("Garage");
    w.frames(2);
    std::string o = size.x > size.y ? "landscape" : "portrait";
    // A wider lens on a tall screen keeps the truck across it.
    EXPECT_EQ(w.get<engine::Camera>("GarageCamera").field_of_view(),
              size.x > size.y ? 40.0f : 68.0f);
    expect_reachable(w, o);
    for (const char* k : kinds) {
      w.tap(std::string(k) + "Kind");
      w.tap(std::string(k) + "Item1");  // the buy button comes up
      expect_reachable(w, o + ", " + k);
    }
    w.tap("ClassicTab");
    for (const char* k : kinds) {
      w.tap(std::string("Classic") + k + "Kind");
      expect_reachable(w, o + ", classic " + k);
    }
    w.tap("PaintSlot3");
    expect_reachable(w, o + ", classic paint");
  }
}

}  // namespace
