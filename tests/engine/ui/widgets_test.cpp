/*
 * Checks the values and listeners of sliders, pictures, groups, buttons and toggles. Most tests
 * build a small tree in a UiWorld, register listeners that append to a local list, then act on the
 * widget and compare the list with what should have been heard. Listeners hear changes and not
 * calls, so setting the same value again leaves the list empty. Values out of range are brought
 * back into it, not refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::UiWorld;

TEST(Widgets, SliderTellsListenersOnlyWhenTheValueChanges) {
  UiWorld w;
  engine::Slider* s = nullptr;
  engine::Image* fill = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& e = UiWorld::box(sc, root, "Volume", {0, 0}, {1000, 40});
    s = &e.add<engine::Slider>();
    fill = &UiWorld::box(sc, e, "Fill", {0, 0}, {1000, 40}).add<engine::Image>();
    s->fill = fill;
  });
  std::vector<float> heard;
  s->on_change([&](float v) { heard.push_back(v); });
  // One action with what listeners hear during it and the value it leaves. Steps run in order on
  // the same slider, so each starts from the value and range the one before left; moving one
  // changes what the next should hear.
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<float> heard;
    float value;
  };
  // NAN falls to the low end. The backwards range is taken as 0 to 10, which 0.5 fits, so nothing
  // is heard. Switching to whole numbers then rounds 0.5 to 1, a change of its own, before 3.6
  // becomes 4.
  const Step steps[] = {
      {"a new value", [&] { s->set_value(0.5f); }, {0.5f}, 0.5f},
      {"the same value", [&] { s->set_value(0.5f); }, {}, 0.5f},
      {"above the range", [&] { s->set_value(7.0f); }, {1.0f}, 1.0f},
      {"above again: still at the end", [&] { s->set_value(9.0f); }, {}, 1.0f},
      {"not a number", [&] { s->set_value(NAN); }, {0.0f}, 0.0f},
      {"quietly", [&] { s->set_value_without_notify(0.3f); }, {}, 0.3f},
      {"a range that cuts the value", [&] { s->set_range(0.5f, 2.0f); }, {0.5f}, 0.5f},
      {"a range given backwards", [&] { s->set_range(10.0f, 0.0f); }, {}, 0.5f},
      {"whole numbers round it, then a new value",
       [&] { s->set_whole_numbers(true), s->set_value(3.6f); },
       {1.0f, 4.0f},
       4.0f},
      {"a fraction that rounds to the same", [&] { s->set_value(4.2f); }, {}, 4.0f},
  };
  for (const Step& st : steps) {
    heard.clear();
    st.act();
    EXPECT_EQ(heard, st.heard) << st.what;
    EXPECT_FLOAT_EQ(s->value(), st.value) << st.what;
  }
  EXPECT_FLOAT_EQ(fill->fill(), 0.4f) << "the fill shows the value (4 of 0 ... 10)";

  heard.clear();
  // A quarter of 0 to 10 is 2.5, which rounds up to 3. The second press gives 2.6, also 3, so a
  // single change is heard. The Fill picture covers the whole slider, yet the presses still reach
  // it.
  w.drag({250, 20}, {250, 20}, 1);  // a press at a quarter of the way
  w.drag({260, 20}, {260, 20}, 1);  // rounds to the same whole number
  EXPECT_EQ(heard, std::vector<float>{3.0f});
}

// NAN needs care of its own, since it compares false with both limits and would slip through a
// plain range check. It would also fail the comparison below, as it equals nothing.
TEST(Widgets, ImageFillStaysInRange) {
  engine::Image im;
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f},    {1.5f, 1.0f},
                                           {NAN, 0.0f},    {INFINITY, 1.0f}, {1.0f, 1.0f}};
  for (auto [in, out] : cases) {
    im.set_fill(in);
    EXPECT_FLOAT_EQ(im.fill(), out) << in;
  }
  im.colour.a = -1.0f;  // a fading script may drive alpha past the end
  // The colour is a plain field that can hold any number, so the limit is applied when the alpha
  // is read for drawing.
  EXPECT_FLOAT_EQ(im.drawn_alpha(), 0.0f);
}

TEST(Widgets, GroupOpacityMultipliesDownTheTree) {
  UiWorld w;
  Entity *outer = nullptr, *inner = nullptr, *leaf = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    outer = &UiWorld::box(sc, root, "Outer", {0, 0}, {10, 10});
    // An entity without a group counts as 1 and does not end the walk up to the outer group.
    Entity& mid = UiWorld::box(sc, *outer, "Mid", {0, 0}, {10, 10});  // no group of its own
    inner = &UiWorld::box(sc, mid, "Inner", {0, 0}, {10, 10});
    leaf = &UiWorld::box(sc, *inner, "Leaf", {0, 0}, {10, 10});
  });
  auto& a = outer->add<engine::Group>();
  auto& b = inner->add<engine::Group>();
  a.set_opacity(0.5f);
  b.set_opacity(0.4f);
  EXPECT_FLOAT_EQ(b.effective_opacity(), 0.2f);
  EXPECT_FLOAT_EQ(engine::Group::opacity_at(*leaf), 0.2f);
  // Limited to 1 when set; otherwise the inner group would come to 1.5 × 0.4 = 0.6.
  a.set_opacity(1.5f);
  EXPECT_FLOAT_EQ(a.opacity(), 1.0f);
  EXPECT_FLOAT_EQ(b.effective_opacity(), 0.4f);
  a.set_opacity(-2.0f);
  EXPECT_FLOAT_EQ(engine::Group::opacity_at(*leaf), 0.0f);
}

// Listeners run in the order they were added. One that throws is logged under the button's name
// and the rest still run, so click() returns true.
TEST(Widgets, ButtonListenersCarryFixedArgumentsAndAFaultEndsOnlyItsOwn) {
  UiWorld w;
  engine::Button* b = nullptr;
  Entity* script_owner = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    b = &UiWorld::box(sc, root, "Level3", {0, 0}, {100, 100}).add<engine::Button>();
    // Made outside the button's tree, so destroying it later removes the listener's owner but not
    // the button.
    script_owner = &sc.create("Menu");
    script_owner->add<engine::Behaviour>();
  });
  std::vector<std::string> got;
  b->on_click_with([&](int n) { got.push_back("level " + std::to_string(n)); }, 3);
  b->on_click_with([&](float f) { got.push_back("speed " + std::to_string(int(f * 10))); }, 1.5f);
  b->on_click_with([&](const std::string& s) { got.push_back("load " + s); }, std::string("city"));
  b->on_click([&] { throw engine::MissingReference("Loading"); });
  // The second argument ties the listener to that script and so to its lifetime.
  b->on_click([&] { got.push_back("after"); }, script_owner->get<engine::Behaviour>());
  EXPECT_TRUE(b->click());
  EXPECT_EQ(got, (std::vector<std::string>{"level 3", "speed 15", "load city", "after"}));
  EXPECT_TRUE(w.log().contains("Button.click on 'Level3'"));

  got.clear();
  script_owner->destroy();
  w.frames(1);
  b->click();
  // The three listeners with fixed arguments remain; the throwing one still runs but adds nothing.
  EXPECT_EQ(got.size(), 3u) << "the destroyed script's listener is dropped";

  got.clear();
  b->set_interactable(false);
  EXPECT_FALSE(b->click());
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(b->look(), engine::Button::Look::Disabled);
}

// The toggle starts off with its mark hidden. Three taps give on, off, on, so it ends on with the
// mark showing.
TEST(Widgets, ToggleFlipsOnEachClickAndShowsItsMark) {
  UiWorld w;
  engine::Toggle* t = nullptr;
  Entity* mark = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& e = UiWorld::box(sc, root, "Music", {0, 0}, {100, 100});
    e.add<engine::Image>();
    t = &e.add<engine::Toggle>();
    mark = &UiWorld::box(sc, e, "Tick", {0, 0}, {100, 100});
    t->mark = mark;
  });
  EXPECT_FALSE(mark->shown());
  std::vector<bool> heard;
  t->on_change([&](bool on) { heard.push_back(on); });
  w.tap({50, 50});
  w.tap({50, 50});
  w.tap({50, 50});
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(mark->shown());
  // Already on, so no listener is called and the count stays at three.
  t->set_on(true);
  EXPECT_EQ(heard.size(), 3u);
}
