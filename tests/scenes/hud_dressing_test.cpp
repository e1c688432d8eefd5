/*
 * Builds a small HUD out of plain boxes, dresses it with scenes::dress_hud and uses touches to
 * check how its parts fade, hide and come back. The Hud fixture creates the boxes inside load_ui
 * and keeps what dress_hud returns in d, through which the tests reach the sliders and the
 * minimap's fading. The boxes themselves are read through the fixture's own pointers, and each
 * test starts from a fresh Hud.
 */
#include "scenes/gameplay/hud_dressing.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/ui/opacity_drag.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

struct Hud : SceneWorld {
  engine::Entity *wheel = nullptr, *map = nullptr, *pause = nullptr, *pause_button = nullptr,
                 *done = nullptr, *resume = nullptr;
  std::vector<engine::Entity*> pedals;
  scenes::HudDressing d;
  Hud() {
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      wheel = &box(sc, root, "Wheel", {40, 40}, {360, 360});
      wheel->add<engine::Image>();
      map = &box(sc, root, "Minimap", {1600, 760}, {300, 300});
      map->add<engine::Image>();
      for (int i = 0; i < 2; ++i) {
        pedals.push_back(
            &box(sc, root, "Pedal" + std::to_string(i), {1500 + 200.0f * i, 40}, {160, 260}));
        pedals.back()->add<engine::Image>();
      }
      pause_button = &box(sc, root, "PauseButton", {900, 960}, {100, 100});
      pause_button->add<engine::Image>();
      pause = &box(sc, root, "PausePanel", {0, 0}, {1920, 1080});
      pause->add<engine::Image>();
      resume = &box(sc, *pause, "Resume", {860, 600}, {200, 100});
      resume->add<engine::Image>();
      resume->add<engine::Button>();
      pause->set_shown(false);
      done = &box(sc, root, "LevelComplete", {0, 0}, {1920, 1080});
      done->set_shown(false);
      // Comes last, when every box has its images and its starting visibility. The three nulls are
      // parts this HUD does without.
      d = scenes::dress_hud(
          sc, {wheel, map, pedals, pause, nullptr, nullptr, nullptr, pause_button, {done}});
    });
    frames(1);
  }
  // Screen x at the share v of the slider's width, 0 being the left edge and 1 the right: on a
  // slider from 100 to 500, v = 0.25 gives 200.
  float slider_x(engine::Slider& s, float v) const {
    auto r = s.entity().get<engine::Rect>()->screen_rect();
    return r.min.x + (r.max.x - r.min.x) * v;
  }
  float slider_y(engine::Slider& s) const {
    return s.entity().get<engine::Rect>()->screen_rect().center().y;
  }
};

TEST(HudDressing, HoldingTheWheelMakesItSeeThroughUntilItGlidesBack) {
  Hud w;
  w.input.touch_begin(1, {220, 220});
  w.frames(1);
  w.input.touch_move(1, {260, 220});
  w.frames(1);
  auto* g = w.wheel->get<engine::Group>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->opacity(), scenes::kSteeringHeldOpacity);
  w.input.touch_end(1);
  w.frames(10);
  // The way back is checked twice: above 0.8 after 10 frames, and exactly 1 after 310, so the
  // glide has to end on full opacity and not just near it.
  EXPECT_GT(g->opacity(), 0.8f);
  w.frames(300);
  EXPECT_EQ(g->opacity(), 1.0f);
}

TEST(HudDressing, TheMinimapFadesUnderADraggingFinger) {
  Hud w;
  // The minimap spans 1600 to 1900 in x and 760 to 1060 in y, so the finger stays on it for the
  // whole drag.
  w.drag({1700, 900}, {1750, 900}, 60);
  EXPECT_LT(w.d.minimap->currentOpacity, 0.6f);
  w.frames(120);
  EXPECT_GE(w.d.minimap->currentOpacity, 1.0f);
}

TEST(HudDressing, ThePauseSlidersSetThePedalsAndPeekThroughThePanel) {
  Hud w;
  w.pause->set_shown(true);
  w.frames(1);
  engine::Slider& pedals = *w.d.pedal_opacity;
  w.tap({w.slider_x(pedals, 0.25f), w.slider_y(pedals)});
  EXPECT_NEAR(pedals.value(), 0.25f, 0.02f);
  // Compared with the slider's real value, since the tap may land up to 0.02 away from 0.25.
  for (auto* p : w.pedals) EXPECT_NEAR(p->get<engine::Image>()->colour.a, pedals.value(), 1e-6f);
  // Resumed, the pedals keep that opacity but lose the panel's grey: they look live.
  w.pause->set_shown(false);
  w.frames(1);
  for (auto* p : w.pedals)
    EXPECT_EQ(p->get<engine::Image>()->colour, glm::vec4(1, 1, 1, pedals.value()));
  w.pause->set_shown(true);
  w.frames(1);

  engine::Slider& peek = *w.d.peek_slider;
  // One pixel in from the right edge, so that the touch still falls on the slider.
  glm::vec2 at{w.slider_x(peek, 1.0f) - 1, w.slider_y(peek)};
  w.input.touch_begin(2, at);
  w.frames(1);
  w.input.touch_move(2, {w.slider_x(peek, 0.0f), at.y});
  w.frames(1);
  EXPECT_EQ(w.pause->get<engine::Group>()->opacity(), 0.0f) << "the yard shows through";
  EXPECT_EQ(w.resume->get<engine::Group>()->opacity(), 0.0f);
  w.input.touch_end(2);
  w.frames(1);
  EXPECT_EQ(w.pause->get<engine::Group>()->opacity(), 1.0f);
  EXPECT_EQ(w.resume->get<engine::Group>()->opacity(), 1.0f);
  // Letting go sends the slider back to 1 as well, so the panel is see-through only while the
  // finger is down.
  EXPECT_EQ(peek.value(), 1.0f);
}

TEST(HudDressing, AResultPanelHidesThePauseButton) {
  Hud w;
  EXPECT_TRUE(w.pause_button->shown());
  w.done->set_shown(true);
  // No frame runs in between: the button has to be hidden as soon as the panel is shown.
  EXPECT_FALSE(w.pause_button->shown());
}

}  // namespace
