/*
 * Checks the scripts that fade a HUD panel and its buttons, and one that hides a control whenever
 * a banner shows. Most tests build the same panel through `Hud`, finish the wiring, and then run a
 * first frame in which the script captures or creates what it needs. After that they call the drag
 * and release handlers directly or send real input, and read opacity from groups or image colours.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/ui/banner_ads1.h"
#include "game/ui/button_alpha.h"
#include "game/ui/opacity_control1.h"
#include "game/ui/opacity_drag.h"
#include "game/ui/panel_opacity_controller.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

// A panel over the right half of the screen with two buttons in it.
struct Hud : SceneWorld {
  // Both are filled by `build` and point into the loaded scene, so `build` has to come before any
  // use of them.
  engine::Entity* panel = nullptr;
  std::vector<engine::Button*> buttons;
  // The script is added last, when the panel already has its image and buttons. No frame has run
  // on return, so a test can still add groups or set fields before the script starts.
  template <class Script>
  Script& build() {
    Script* s = nullptr;
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      panel = &box(sc, root, "Panel", {960, 0}, {960, 1080});
      panel->add<engine::Image>();
      for (int i = 0; i < 2; ++i) {
        engine::Entity& b =
            box(sc, *panel, "Button" + std::to_string(i), {100 + 400.0f * i, 100}, {200, 200});
        b.add<engine::Image>();
        buttons.push_back(&b.add<engine::Button>());
      }
      s = &panel->add<Script>();
    });
    return *s;
  }
  // Reads the stored colour, which may lie outside 0 ... 1; what is painted is asked for
  // separately through `drawn_alpha`.
  float image_alpha(engine::Entity& e) const { return e.get<engine::Image>()->colour.a; }
};

TEST(OpacityControl1, ScalesTheStartOpacitiesAndPutsThemBack) {
  Hud w;
  auto& s = w.build<game::OpacityControl1>();
  auto& panel_group = w.panel->add<engine::Group>();
  panel_group.set_opacity(0.8f);
  std::vector<engine::Group*> groups;
  for (engine::Button* b : w.buttons) groups.push_back(&b->entity().add<engine::Group>());
  groups[0]->set_opacity(1.0f);
  groups[1]->set_opacity(0.5f);
  s.panelCanvasGroup = panel_group;
  for (engine::Button* b : w.buttons) s.buttons.push_back(*b);
  // The start opacities are taken in this frame, so the groups must have their values by now.
  w.frames(1);
  EXPECT_EQ(s.originalPanelAlpha, 0.8f);
  ASSERT_EQ(s.originalButtonAlphas.size(), 2u);

  struct Case {
    float value, panel, b0, b1;
  };
  for (Case c : std::initializer_list<Case>{{0.5f, 0.4f, 0.5f, 0.25f},
                                            {1.5f, 0.8f, 1.0f, 0.5f},  // acts as 1
                                            {-0.2f, 0, 0, 0},          // acts as 0
                                            {0, 0, 0, 0}}) {
    // Each value scales the captured start opacity, not the current one: after 0.5 has set the
    // panel to 0.4, 1.5 still gives 0.8. That is also why release can recover from 0.
    s.OnDrag(c.value);
    EXPECT_FLOAT_EQ(panel_group.opacity(), c.panel) << c.value;
    EXPECT_FLOAT_EQ(groups[0]->opacity(), c.b0);
    EXPECT_FLOAT_EQ(groups[1]->opacity(), c.b1);
  }
  s.OnRelease();
  EXPECT_FLOAT_EQ(panel_group.opacity(), 0.8f);
  EXPECT_FLOAT_EQ(groups[1]->opacity(), 0.5f);
}

TEST(OpacityDrag, FadesWhileDraggedWithNoFloorAndRecoversAtTheSameRate) {
  Hud w;
  auto& s = w.build<game::OpacityDrag>();
  w.frames(1);
  ASSERT_EQ(s.buttons.size(), 2u) << "its buttons are gathered at start";
  s.OnDrag();
  w.frames(240);  // 4 s at 0.5 a second
  // 240 frames of 1/60 s at 0.5 a second take away 2, from 1 down to -1.
  EXPECT_NEAR(s.currentOpacity, -1.0f, 1e-3f);
  EXPECT_NEAR(w.image_alpha(*w.panel), -1.0f, 1e-3f);
  EXPECT_NEAR(w.image_alpha(w.buttons[1]->entity()), -1.0f, 1e-3f);
  s.OnRelease();
  // 119 frames give back 119/120, which leaves about -0.008, still just under visible.
  w.frames(119);
  EXPECT_LE(w.panel->get<engine::Image>()->drawn_alpha(), 0.0f) << "invisible for the first 2 s";
  w.frames(121);
  // Back at 1, at most one step above, and then it holds still.
  float back = s.currentOpacity;
  EXPECT_GE(back, 1.0f);
  EXPECT_LE(back, 1.0f + 0.5f / 60 + 1e-5f);
  w.frames(30);
  EXPECT_EQ(s.currentOpacity, back);
  EXPECT_EQ(w.image_alpha(w.buttons[0]->entity()), back);
}

TEST(OpacityDrag, DraggingThePanelItselfFadesIt) {
  Hud w;
  auto& s = w.build<game::OpacityDrag>();
  w.frames(1);
  // The buttons span 100 to 300 in y, so a drag at 900 starts on the panel. Losing 0.5 would take
  // 60 fading frames, so the bounds below accept a short drag without fixing its exact frame
  // count.
  w.drag({1500, 900}, {1300, 900}, 30);  // the finger lifts at the end
  EXPECT_FALSE(s.isDragging);
  EXPECT_LT(s.currentOpacity, 1.0f);
  EXPECT_GT(s.currentOpacity, 0.5f);
}

TEST(PanelOpacityController, ReleaseGlidesBackTenPercentAFrameToExactlyOne) {
  Hud w;
  auto& s = w.build<game::PanelOpacityController>();
  w.frames(1);
  engine::Group* g = w.panel->get<engine::Group>();
  ASSERT_NE(g, nullptr) << "a group is added when the panel has none";
  s.OnDrag();
  EXPECT_EQ(g->opacity(), 0.0f);
  s.OnRelease();
  // Read before any frame runs: release itself takes the first step, from 0 to 0.1. Each later
  // step covers a tenth of what is left, giving 0.19 and 0.271.
  std::vector<float> seen{g->opacity()};
  for (int i = 0; i < 2; ++i) {
    w.frames(1);
    seen.push_back(g->opacity());
  }
  EXPECT_NEAR(seen[0], 0.1f, 1e-6f);
  EXPECT_NEAR(seen[1], 0.19f, 1e-6f);
  EXPECT_NEAR(seen[2], 0.271f, 1e-6f);
  int frames = 0;
  // Steps of a tenth alone only creep toward 1, so exact equality shows that the glide finishes by
  // setting it. The frame limit keeps a glide that never arrives from hanging the test.
  while (g->opacity() != 1.0f && frames < 1000) {
    w.frames(1);
    ++frames;
  }
  EXPECT_EQ(g->opacity(), 1.0f);
  EXPECT_LT(frames, 1000) << "it arrives, not just creeps";
  w.frames(5);
  EXPECT_EQ(g->opacity(), 1.0f);
}

TEST(PanelOpacityController, ADragDuringTheGlideShowsOnlyUntilItsNextStep) {
  Hud w;
  auto& s = w.build<game::PanelOpacityController>();
  s.dragOpacity = 0.2f;
  w.frames(1);
  engine::Group* g = w.panel->get<engine::Group>();
  s.OnDrag();
  s.OnRelease();
  w.frames(3);
  float before = g->opacity();
  s.OnDrag();
  EXPECT_EQ(g->opacity(), 0.2f);
  w.frames(1);
  // Release and three frames have brought the glide from 0.2 to about 0.475. Continuing from the
  // dragged 0.2 would give only 0.28, so the glide must keep its own progress.
  EXPECT_GT(g->opacity(), before) << "the running glide writes its own value again";
}

TEST(PanelOpacityController, KeepsTheGroupThePanelHas) {
  Hud w;
  auto& s = w.build<game::PanelOpacityController>();
  // The group is added before the first frame, so the script finds it at start and must not create
  // a second one.
  auto& own = w.panel->add<engine::Group>();
  w.frames(1);
  EXPECT_EQ(s.canvasGroup.get(), &own);
  s.SetOpacity(0.3f);
  EXPECT_EQ(own.opacity(), 0.3f);
}

TEST(buttonAlpha, ImagesFollowTheSliderInGreyEveryFrame) {
  Hud w;
  auto& s = w.build<game::buttonAlpha>();
  engine::Slider* slider = nullptr;
  slider =
      &SceneWorld::box(w.rt.scene(), *w.root, "Slider", {0, 0}, {300, 40}).add<engine::Slider>();
  s.volume = *slider;
  for (engine::Button* b : w.buttons) s.buttons.push_back(b->entity());
  for (float v : {0.7f, 0.0f}) {
    slider->set_value(v);
    w.frames(1);
    EXPECT_EQ(s.alpha, v);
    for (engine::Button* b : w.buttons)
      EXPECT_EQ(b->entity().get<engine::Image>()->colour, glm::vec4(0.4f, 0.4f, 0.4f, v));
  }
  // The slider has not moved since it was set to 0, so the alpha can only return to 0 if the
  // script writes every frame and not just on a change.
  w.buttons[0]->entity().get<engine::Image>()->colour.a = 1;  // another script
  w.frames(1);
  EXPECT_EQ(w.image_alpha(w.buttons[0]->entity()), 0.0f);
}

TEST(BannerAds1, HidesThePauseControlEachTimeItShows) {
  SceneWorld w;
  engine::Entity *banner = nullptr, *pause = nullptr;
  w.load([&](engine::Scene& sc) {
    pause = &sc.create("pause");
    banner = &sc.create("banner");
    banner->add<game::BannerAds1>().pausebtn = *pause;
  });
  // The control is already hidden when loading ends, before any frame. Hiding the banner does not
  // bring it back.
  EXPECT_FALSE(pause->shown_self());
  pause->set_shown(true);
  banner->set_shown(false);
  EXPECT_TRUE(pause->shown_self());
  banner->set_shown(true);
  EXPECT_FALSE(pause->shown_self());
}

}  // namespace
