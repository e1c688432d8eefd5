/*
 * Checks the canvas from layout through pointer input to the draw list, using small UI trees built
 * in a UiWorld. A test builds its entities in the load_ui callback, keeps pointers or a click list
 * to look at later, then changes the screen size or feeds touches and mouse events. Input takes
 * effect as frames run, so raw touch and mouse calls are followed by frames() before anything is
 * checked. Screen positions are pixels from the bottom left, while offsets and sizes are canvas
 * units multiplied by the canvas scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::UiWorld;

namespace {

// Notes the pointer hooks it receives.
struct PointerLog : engine::Behaviour {
  // Hook names in the order they arrive, so a test can compare the whole sequence and not just a
  // count.
  std::vector<std::string> seen;
  // Sum of the moves of the drag events. It comes to the lift point minus the press point, however
  // many steps the drag is cut into.
  glm::vec2 dragged{0.0f};
  void on_pointer_down(const engine::PointerEvent&) override { seen.push_back("down"); }
  void on_pointer_drag(const engine::PointerEvent& e) override {
    seen.push_back("drag");
    dragged += e.delta;
  }
  void on_pointer_up(const engine::PointerEvent&) override { seen.push_back("up"); }
};

// Makes a button with a picture, whose click appends its own name to the shared list; the order of
// that list is therefore the order of the clicks. The list is held by reference and has to outlive
// any click.
engine::Button& button(Scene& sc, Entity& parent, const std::string& name, glm::vec2 corner,
                       glm::vec2 size, std::vector<std::string>& clicks) {
  Entity& e = UiWorld::box(sc, parent, name, corner, size);
  e.add<engine::Image>("button");
  auto& b = e.add<engine::Button>();
  // The name is captured by copy because callers pass literals: the parameter then refers to a
  // temporary string that is gone long before the first click.
  b.on_click([&clicks, name] { clicks.push_back(name); });
  return b;
}

}  // namespace

TEST(Canvas, ScaleFitsTheReferenceAndRectanglesTrackTheScreenInBothOrientations) {
  struct Case {
    glm::vec2 screen;
    bool portrait;
    // Expected pixels per canvas unit: the smaller of width and height over the reference, which
    // is 1920×1080, or 1080×1920 in portrait. For 2048×1536 the ratios are 1.067 and 1.422, so
    // 16/15 wins and the reference still fits whole.
    float scale;
  };
  const Case cases[] = {
      {{1920, 1080}, false, 1.0f},          {{1280, 720}, false, 2.0f / 3.0f},
      {{2340, 1080}, false, 1.0f},           // a long phone: extra room at the sides
      {{2048, 1536}, false, 16.0f / 15.0f},  // a tablet: extra room above and below
      {{720, 1280}, true, 2.0f / 3.0f},     {{1080, 2340}, true, 1.0f},
  };
  for (const Case& c : cases) {
    UiWorld w;
    w.canvas.set_screen_size(c.screen);
    Entity* corner = nullptr;
    w.load_ui([&](Scene& sc, Entity& root) {
      corner = &sc.create("TopRight", &root);
      // Anchor and pivot are both the top right corner, so the offset runs inwards from there. At
      // 1280×720 the scale is 2/3: the right edge is at 1280 - 13.33 = 1266.67 and the width is
      // 133.33.
      corner->add<engine::Rect>().place({1, 1}, {-20, -10}, {200, 100});
    });
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    EXPECT_EQ(w.canvas.orientation() == engine::Canvas::Orientation::Portrait, c.portrait);
    EXPECT_NEAR(w.canvas.scale(), c.scale, 1e-5);
    auto& r = *corner->get<engine::Rect>();
    engine::ScreenRect s = r.screen_rect();
    float k = c.scale;
    EXPECT_NEAR(s.max.x, c.screen.x - 20 * k, 1e-3);
    EXPECT_NEAR(s.max.y, c.screen.y - 10 * k, 1e-3);
    EXPECT_NEAR(s.width(), 200 * k, 1e-3);
    EXPECT_NEAR(s.height(), 100 * k, 1e-3);
    glm::vec2 inside = s.center();
    EXPECT_TRUE(engine::Rect::screen_point_inside(r, inside));
    // The rectangle is half open, so of two elements that share an edge just one contains a point
    // on it.
    EXPECT_TRUE(r.contains(s.min)) << "left and bottom edges are inside";
    EXPECT_FALSE(r.contains(s.max)) << "right and top edges are not";
    // Half the width is 100 units and half the height 50, so steps of 110 and 60 from the centre
    // each end 10 units outside.
    EXPECT_FALSE(r.contains(inside - glm::vec2(110 * k, 0)));
    EXPECT_FALSE(r.contains(inside + glm::vec2(0, 60 * k)));
    // The world position is that of the pivot, here the top right corner, hence the comparison
    // with max and not with the centre.
    EXPECT_NEAR(r.world_position().x, s.max.x, 1e-3) << "world space is screen pixels";
  }
}

// Lays out in landscape, then turns the screen and reads the same rectangles again without
// rebuilding anything. A corner, a stretched and a centred element cover the three ways of
// anchoring.
TEST(Canvas, TurningTheScreenKeepsElementsOnTheirAnchors) {
  UiWorld w;
  Entity *pause = nullptr, *bar = nullptr, *centre = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    pause = &sc.create("Pause", &root);
    pause->add<engine::Rect>().place({1, 1}, {-30, -30}, {120, 120});
    bar = &sc.create("Bar", &root);  // stretched along the bottom
    auto& r = bar->add<engine::Rect>();
    r.set_anchors({0, 0}, {1, 0});
    r.set_pivot({0.5f, 0});
    // On a stretched axis this is added to the anchored span: 1080 - 100 = 980 wide. The pivot is
    // at the middle of the bottom edge, so the missing 100 is shared, 50 on each side.
    r.set_size_offset({-100, 80});
    r.set_anchored_position({0, 10});
    centre = &sc.create("Centre", &root);
    centre->add<engine::Rect>().place({0.5f, 0.5f}, {0, 0}, {300, 300});
  });
  // At this size the scale is 1, so the pixel values below can be read straight off the offsets:
  // 1080 - 30 = 1050 and 1920 - 30 = 1890.
  w.canvas.set_screen_size({1080, 1920});
  auto pr = pause->get<engine::Rect>()->screen_rect();
  EXPECT_NEAR(pr.max.x, 1050, 1e-3);
  EXPECT_NEAR(pr.max.y, 1890, 1e-3);
  // The anchored position is what stays fixed through a turn; the screen rectangle is worked out
  // again from it.
  EXPECT_EQ(pause->get<engine::Rect>()->anchored_position(), glm::vec2(-30, -30));
  auto br = bar->get<engine::Rect>()->screen_rect();
  EXPECT_NEAR(br.min.x, 50, 1e-3);
  EXPECT_NEAR(br.width(), 980, 1e-3);
  EXPECT_NEAR(br.min.y, 10, 1e-3);
  EXPECT_NEAR(centre->get<engine::Rect>()->screen_center().y, 960, 1e-3);
}

// Every case gets a fresh world, so a change made by one cannot leak into the next. The tap goes
// to a single button at most: when High does not react it falls through to Low, and when something
// above catches it, neither is clicked.
TEST(Canvas, ClicksReachOnlyTheTopmostShownReactingButton) {
  // "Low" lies under "High"; each case changes the scene, then taps where both are.
  struct Case {
    const char* what;
    // Runs after the tree is built and before the tap. The cases use find_any for Cover and
    // Caption, which start out hidden.
    std::function<void(Scene&)> change;
    const char* clicked;  // "" for no click
  };
  const Case cases[] = {
      {"later sibling on top", [](Scene&) {}, "High"},
      {"disabled button",
       [](Scene& s) { s.find("High")->get<engine::Button>()->set_interactable(false); }, "Low"},
      {"button script off",
       [](Scene& s) { s.find("High")->get<engine::Button>()->set_enabled(false); }, "Low"},
      {"hidden panel", [](Scene& s) { s.find("Panel")->set_shown(false); }, "Low"},
      {"group lets the pointer through",
       [](Scene& s) { s.find("Panel")->add<engine::Group>().catches_pointer = false; }, "Low"},
      {"group turns controls off",
       [](Scene& s) { s.find("Panel")->add<engine::Group>().interactable = false; }, "Low"},
      {"faded-out group still takes the pointer",
       [](Scene& s) { s.find("Panel")->add<engine::Group>().set_opacity(0); }, "High"},
      {"a picture over both swallows the tap",
       [](Scene& s) { s.find_any("Cover")->set_shown(true); }, ""},
      {"a label over it does not", [](Scene& s) { s.find_any("Caption")->set_shown(true); },
       "High"},
      {"an invisible touch area swallows it",
       [](Scene& s) {
         // The picture stops catching and the bare rectangle starts, so the swallowed tap can be
         // put down to the rectangle alone.
         s.find_any("Cover")->get<engine::Image>()->catches_pointer = false;
         s.find_any("Cover")->get<engine::Rect>()->catches_pointer = true;
         s.find_any("Cover")->set_shown(true);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiWorld w;
    std::vector<std::string> clicks;
    Scene& sc = w.load_ui([&](Scene& sc, Entity& root) {
      button(sc, root, "Low", {100, 100}, {400, 200}, clicks);
      // The panel fills the screen but has no picture, so it does not itself block Low. It comes
      // after Low in the tree, which puts its child High on top.
      Entity& panel = UiWorld::box(sc, root, "Panel", {0, 0}, {1920, 1080});
      button(sc, panel, "High", {150, 150}, {200, 100}, clicks);
      Entity& caption = UiWorld::box(sc, root, "Caption", {0, 0}, {1920, 1080});
      caption.add<engine::Label>("Pick a level");
      caption.set_shown(false);
      Entity& cover = UiWorld::box(sc, root, "Cover", {0, 0}, {1920, 1080});
      cover.add<engine::Image>();
      cover.set_shown(false);
    });
    c.change(sc);
    w.frames(1);
    // Low covers 100 to 500 by 100 to 300 and High 150 to 350 by 150 to 250, so this point lies in
    // both.
    w.tap({200, 180});
    EXPECT_EQ(clicks,
              c.clicked[0] ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
  }
}

// A click needs the press and the release on the same button and is reported at the release. What
// happens in between, such as holding or wandering, neither adds a click nor loses it.
TEST(Canvas, OnePressAndReleaseOnTheSameButtonIsOneClick) {
  UiWorld w;
  std::vector<std::string> clicks;
  engine::Button* a = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    a = &button(sc, root, "A", {0, 0}, {100, 100}, clicks);
    button(sc, root, "B", {200, 0}, {100, 100}, clicks);
  });
  w.input.touch_begin(1, {50, 50});
  w.frames(1);
  EXPECT_TRUE(a->pressed());
  EXPECT_EQ(a->look(), engine::Button::Look::Pressed);
  w.frames(3);
  EXPECT_TRUE(clicks.empty()) << "holding is not clicking";
  w.input.touch_end(1);
  w.frames(1);
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});
  EXPECT_FALSE(a->pressed());
  w.frames(2);
  EXPECT_EQ(clicks.size(), 1u);

  clicks.clear();
  w.drag({50, 50}, {250, 50}, 3);  // pressed on A, lifted on B
  EXPECT_TRUE(clicks.empty());
  // A reaches from 0 to 100 on both axes, so (90, 90) is still on it.
  w.drag({50, 50}, {90, 90}, 3);  // wandered but lifted on A
  EXPECT_EQ(clicks, std::vector<std::string>{"A"});

  clicks.clear();
  w.input.mouse_move({250, 50});  // the mouse clicks too
  // Press and release both come before the next frame, so a click shorter than a frame must not be
  // lost.
  w.input.mouse_button(true);
  w.input.mouse_button(false);
  w.frames(2);
  EXPECT_EQ(clicks, std::vector<std::string>{"B"});

  clicks.clear();
  w.input.touch_begin(1, {50, 50});  // two fingers on two buttons at once
  w.input.touch_begin(2, {250, 50});
  w.frames(1);
  // The fingers lift in the opposite order to their presses. The expected B, A shows that each
  // finger keeps its own pressed button and that clicks follow the releases.
  w.input.touch_end(2);
  w.frames(1);
  w.input.touch_end(1);
  w.frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
}

TEST(Canvas, PointerHooksReachThePanelScriptOverItsChildrenButNotThroughASlider) {
  UiWorld w;
  PointerLog* log = nullptr;
  engine::Slider* slider = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& panel = UiWorld::box(sc, root, "Panel", {0, 0}, {1000, 1000});
    log = &panel.add<PointerLog>();
    // The picture has no pointer hooks of its own, so what lands on it goes up to the script on
    // the panel.
    UiWorld::box(sc, panel, "Picture", {100, 100}, {300, 300}).add<engine::Image>();
    Entity& s = UiWorld::box(sc, panel, "Slider", {500, 500}, {400, 50});
    slider = &s.add<engine::Slider>();
  });
  w.drag({200, 200}, {260, 180}, 2);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));
  EXPECT_EQ(log->dragged, glm::vec2(60, -20));

  log->seen.clear();
  // The slider spans 500 to 900, so lifting at 800 leaves it at (800 - 500) / 400 = 0.75.
  w.drag({600, 520}, {800, 520}, 2);
  EXPECT_TRUE(log->seen.empty()) << "the slider takes its own drags";
  EXPECT_NEAR(slider->value(), 0.75f, 1e-5);

  w.drag({700, 700}, {710, 700}, 1);  // the panel has no picture: nothing there takes the pointer
  EXPECT_TRUE(log->seen.empty());

  // A scene can bind the slider's own press (to mark it the active one, say).
  auto& relay = slider->entity().add<engine::PointerListener>();
  int pressed = 0;
  relay.down.add([&](const engine::PointerEvent&) { ++pressed; });
  w.frames(1);
  w.tap({600, 520});
  EXPECT_EQ(pressed, 1);
}

TEST(Canvas, ButtonInAScrollViewClicksOnATapButNotWhenTheDragScrolls) {
  UiWorld w;
  std::vector<std::string> clicks;
  engine::ScrollView* view = nullptr;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& v = UiWorld::box(sc, root, "List", {0, 0}, {500, 300});
    view = &v.add<engine::ScrollView>();
    Entity& content = UiWorld::box(sc, v, "Content", {0, 0}, {2000, 300});
    view->set_content(*content.get<engine::Rect>());
    button(sc, content, "Level1", {50, 50}, {200, 200}, clicks);
  });
  w.tap({150, 150});
  EXPECT_EQ(clicks, std::vector<std::string>{"Level1"});
  clicks.clear();
  // The finger moves 40 pixels and is still over the button when it lifts, so it is the scrolling
  // that cancels the click, not a release elsewhere.
  w.drag({150, 150}, {110, 150}, 4);
  EXPECT_TRUE(clicks.empty());
  EXPECT_GT(view->horizontal_position(), 0.0f);
}

// The walk visits a parent before its children and siblings in the order they were made, so later
// items are drawn over earlier ones. Hud is listed though it has no picture, while the hidden Gone
// is left out.
TEST(Canvas, DrawListRunsInTreeOrderWithGroupOpacityAndViewportClips) {
  UiWorld w;
  w.load_ui([&](Scene& sc, Entity& root) {
    Entity& hud = UiWorld::box(sc, root, "Hud", {0, 0}, {800, 600});
    hud.add<engine::Group>().set_opacity(0.5f);
    Entity& panel = UiWorld::box(sc, hud, "Panel", {0, 0}, {400, 300});
    panel.add<engine::Group>().set_opacity(0.4f);
    panel.add<engine::Image>("panel");
    Entity& view = UiWorld::box(sc, root, "View", {1000, 0}, {200, 200});
    view.add<engine::ScrollView>();
    UiWorld::box(sc, view, "Item", {150, 0}, {100, 100}).add<engine::Label>("far");
    UiWorld::box(sc, root, "Gone", {0, 0}, {10, 10}).set_shown(false);
  });
  std::vector<std::string> names;
  std::map<std::string, engine::DrawItem> by;
  w.canvas.walk([&](const engine::DrawItem& d) {
    names.push_back(d.entity->name());
    by[d.entity->name()] = d;
  });
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "Hud", "Panel", "View", "Item"}));
  EXPECT_FLOAT_EQ(by["Hud"].opacity, 0.5f);
  // Opacities multiply down the tree: 0.5 of Hud times 0.4 of Panel is 0.2.
  EXPECT_FLOAT_EQ(by["Panel"].opacity, 0.2f);
  EXPECT_FLOAT_EQ(w.rt.scene().find("Panel")->get<engine::Group>()->effective_opacity(), 0.2f);
  EXPECT_EQ(by["Panel"].image->picture, "panel");
  EXPECT_FALSE(by["View"].clipped);
  ASSERT_TRUE(by["Item"].clipped);
  // Item spans 1150 to 1250 and sticks out of the view, which ends at 1200. The clip is the whole
  // viewport rectangle, not its overlap with the item, and the view itself is not clipped by it.
  EXPECT_EQ(by["Item"].clip, (engine::ScreenRect{{1000, 0}, {1200, 200}}));
  EXPECT_EQ(by["Item"].label->text, "far");
  EXPECT_EQ(by["Item"].depth, 2);
}
