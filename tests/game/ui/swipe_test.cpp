/*
 * Runs the swipe script on a row of items, a scroll bar and a row of dots, one dot for each item.
 * With five items the resting positions are 0, 0.25, 0.5, 0.75 and 1, and the expected numbers
 * follow from that spacing. The script's scroll_pos picks the item, the bar's value eases toward
 * it while no finger is down, and the dot colours show which item is picked. The tests step whole
 * frames of 1/60 s and compare the bar, the colours, the scales and the log.
 */
#include "game/ui/swipe.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "tests/support/scene_world.h"

using testing_support::SceneWorld;

namespace {

const glm::vec4 kOther{0.5f, 0.5f, 0.5f, 1}, kSelected{1, 0.8f, 0, 1};

struct Levels : SceneWorld {
  game::swipe* script = nullptr;
  engine::ScrollBar* bar = nullptr;
  engine::Entity* items = nullptr;
  engine::Entity* marks = nullptr;

  explicit Levels(int n = 5) {
    load_ui([&](engine::Scene& sc, engine::Entity& root) {
      items = &box(sc, root, "Levels", {0, 200}, {1800, 400});
      for (int i = 0; i < n; ++i) {
        engine::Entity& item =
            box(sc, *items, "Level" + std::to_string(i), {i * 400.0f, 0}, {350, 350});
        item.add<engine::Image>();
        item.add<engine::Button>();
      }
      bar = &box(sc, root, "Bar", {0, 100}, {1800, 20}).add<engine::ScrollBar>();
      marks = &box(sc, root, "Dots", {0, 0}, {400, 50});
      for (int i = 0; i < n; ++i)
        box(sc, *marks, "Dot" + std::to_string(i), {i * 60.0f, 0}, {40, 40}).add<engine::Image>();
      script = &items->add<game::swipe>();
      script->colors = {kOther, kSelected};
      script->scrollbar = bar->entity();
      script->imageContent = *marks;
    });
  }
  engine::Entity& item(int i) const { return items->child(i); }
  engine::Entity& mark(int i) const { return marks->child(i); }
  glm::vec4 colour(int i) const { return mark(i).get<engine::Image>()->colour; }
  // Gives the last dot in the selected colour, or -1 for none. A second lit dot before it would go
  // unnoticed, so a test that needs exactly one must check the others too.
  int highlighted() const {
    int found = -1;
    for (int i = 0; i < static_cast<int>(marks->child_count()); ++i)
      if (colour(i) == kSelected) found = i;
    return found;
  }
};

TEST(swipe, AReleasedListSettlesOnTheNearestItem) {
  Levels w;
  // The script chooses by scroll_pos but moves the bar, so both start at 0.3, inside item 1's band
  // from 0.125 to 0.375.
  w.script->scroll_pos = 0.3f;
  w.bar->set_value(0.3f);
  // 10% of the remaining gap to item 1 (0.25) per frame.
  for (float want : {0.295f, 0.2905f, 0.28645f}) {
    w.frames(1);
    EXPECT_NEAR(w.bar->value(), want, 1e-5f);
  }
  EXPECT_EQ(w.highlighted(), 1);
  for (int i : {0, 2, 3, 4}) EXPECT_EQ(w.colour(i), kOther);
  EXPECT_TRUE(w.log().contains("Current Selected Level1"));
  EXPECT_EQ(w.log().lines().back(), "Current Selected Level1");
  // Sizes ease: 1 for the item, 1.2 for its dot, 0.8 for the rest.
  EXPECT_NEAR(w.mark(1).local_scale().x, 1.0f + 0.2f * (1 - std::pow(0.9f, 3)), 1e-4f);
  // Easing from 1 toward 0.8 leaves 0.9 of the gap each frame: after three frames 0.8 + 0.2 *
  // 0.729 = 0.9458.
  EXPECT_NEAR(w.item(3).local_scale().y, 0.8f + 0.2f * std::pow(0.9f, 3), 1e-4f);
  EXPECT_EQ(w.item(1).local_scale(), glm::vec3(1)) << "already there";
  EXPECT_EQ(w.item(3).local_scale().z, 1.0f) << "depth is left alone";
  w.frames(200);
  EXPECT_NEAR(w.bar->value(), 0.25f, 1e-4f);
}

TEST(swipe, APositionOnABandEdgePicksNothing) {
  Levels w;
  // Halfway between items 0 and 1. Binary floats hold 0.125 and 0.25 exactly, so the position is
  // truly on the edge and not a rounding step to one side.
  w.script->scroll_pos = 0.125f;
  w.bar->set_value(0.125f);
  w.frames(3);
  EXPECT_EQ(w.bar->value(), 0.125f) << "not pulled";
  EXPECT_EQ(w.highlighted(), -1);
  EXPECT_FALSE(w.log().contains("Current Selected Level"));
}

TEST(swipe, WhileHeldTheHighlightFollowsTheBarAndNothingSnaps) {
  Levels w;
  w.input.touch_begin(1, {1000, 1000});
  w.frames(1);
  // The nearest item is the value times 4, rounded: 0.1 gives 0, 0.4 and 0.6 both give 2, and 0.9
  // gives 4.
  for (float v : {0.1f, 0.4f, 0.6f, 0.9f}) {
    w.bar->set_value(v);
    w.frames(1);
    EXPECT_EQ(w.script->scroll_pos, v);
    EXPECT_EQ(w.bar->value(), v);
    EXPECT_EQ(w.highlighted(), static_cast<int>(std::lround(v * 4)));
  }
  w.input.touch_end(1);
  w.frames(2);
  EXPECT_GT(w.bar->value(), 0.9f) << "let go: it snaps toward the last item";
}

TEST(swipe, TappingAnItemJumpsToIt) {
  Levels w;
  w.frames(1);  // positions are built on the first frame
  engine::Button& third = *w.item(3).get<engine::Button>();
  w.script->WhichBtnClicked(third);
  EXPECT_EQ(third.entity().name(), "clicked");
  EXPECT_EQ(w.script->btnNumber, 3);
  EXPECT_EQ(w.script->scroll_pos, 0.75f);
  EXPECT_TRUE(w.script->runIt);
  w.frames(1);
  // The jump step (clamp01(dt)) and the release snap (0.1), both this frame.
  float jumped = 0.75f / 60.0f;
  // From 0 the jump reaches 0.0125, then the snap adds a tenth of the remaining 0.7375, which
  // makes 0.08625.
  EXPECT_NEAR(w.bar->value(), jumped + (0.75f - jumped) * 0.1f, 1e-5f);
  EXPECT_EQ(w.highlighted(), 3);
  EXPECT_EQ(third.entity().name(), ".");
  w.frames(60);
  EXPECT_FALSE(w.script->runIt) << "the jump lasts one second";
  EXPECT_EQ(w.script->time, 0.0f);
  EXPECT_NEAR(w.bar->value(), 0.75f, 1e-3f);
}

TEST(swipe, TwoSiblingsMarkedClickedTheLaterWins) {
  Levels w;
  w.frames(1);
  // The tap names item 1 the same way, so two children match and the higher index decides:
  // position 4/4 = 1.
  w.item(4).set_name("clicked");  // left over from an earlier tap
  w.script->WhichBtnClicked(*w.item(1).get<engine::Button>());
  EXPECT_EQ(w.script->btnNumber, 4);
  EXPECT_EQ(w.script->scroll_pos, 1.0f);
}

TEST(swipe, OneItemIsNeverPicked) {
  Levels w(1);
  // Spacing of 1 / (n - 1) has a zero divisor for one item, so the bar must stay put and the
  // scales must stay finite, before and after a tap.
  w.bar->set_value(0.3f);
  w.frames(5);
  EXPECT_EQ(w.highlighted(), -1);
  EXPECT_EQ(w.bar->value(), 0.3f);
  EXPECT_TRUE(w.log().lines().empty()) << "no line and no fault";
  w.script->WhichBtnClicked(*w.item(0).get<engine::Button>());
  w.frames(5);
  EXPECT_EQ(w.highlighted(), -1);
  EXPECT_EQ(w.bar->value(), 0.3f);
  glm::vec3 s = w.item(0).local_scale();
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
