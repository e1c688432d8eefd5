/*
 * Opens the garage on a landscape and a portrait screen and checks, state by state, that each
 * button on show can be pressed at its centre. One world per screen size goes through the kinds of
 * the first shop, then those behind the classic tab, then a paint slot, so every state builds on
 * the taps before it. The screen size is set before the scene opens.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/runtime/scene.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// Every button on show can be reached where it stands: on the screen and not
// covered by another element.
void expect_every_button_reachable(SemiWorld& w, const std::string& state) {
  auto& canvas = w.rt.service<engine::Canvas>();
  glm::vec2 screen = canvas.screen_size();
  int checked = 0;
  for (const auto& e : w.rt.scene().entities()) {
    if (!e->shown() || !e->get<engine::Button>()) continue;
    glm::vec2 c = e->get<engine::Rect>()->screen_center();
    SCOPED_TRACE(state + ": " + e->name());
    EXPECT_TRUE(c.x > 0 && c.y > 0 && c.x < screen.x && c.y < screen.y) << "off the screen";
    engine::Entity* hit = canvas.hit_test(c);
    bool reaches = false;
    // A touch may land on a child of the button, so the walk goes from the hit up to the root
    // looking for the button itself. With no hit at all, reaches stays false.
    for (engine::Entity* h = hit; h; h = h->parent()) reaches = reaches || h == e.get();
    EXPECT_TRUE(reaches) << "covered by " << (hit ? hit->name() : std::string("nothing"));
    ++checked;
  }
  // Keeps the loop from passing with little to test: a state that shows ten buttons or fewer
  // fails.
  EXPECT_GT(checked, 10) << state;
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
    expect_every_button_reachable(w, o);
    for (const char* k : kinds) {
      w.tap(std::string(k) + "Kind");
      w.tap(std::string(k) + "Item1");  // the buy button comes up
      expect_every_button_reachable(w, o + ", " + k);
    }
    w.tap("ClassicTab");
    for (const char* k : kinds) {
      w.tap(std::string("Classic") + k + "Kind");
      expect_every_button_reachable(w, o + ", classic " + k);
    }
    w.tap("PaintSlot3");
    expect_every_button_reachable(w, o + ", classic paint");
  }
}

}  // namespace
