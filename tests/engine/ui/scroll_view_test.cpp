/*
 * Checks scrolling by code, by the linked bar, by dragging and by a flick. Each test builds the
 * same list in a UiWorld, then compares the normalized position with where the content really is
 * on the screen. With the default sizes the content can travel 2000 - 500 = 1500 pixels, so
 * position p puts its left edge at -1500p.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::UiWorld;

namespace {

// A 500×300 view at the bottom left holding 2000×300 content, and a bar.
struct List {
  // These point into the loaded scene, which owns the objects. They are null until build() has
  // run.
  engine::ScrollView* view = nullptr;
  engine::Rect* content = nullptr;
  engine::ScrollBar* bar = nullptr;
  // Links the content and the bar to the view, which the tests rely on. The content size is a
  // parameter so that a test can make it smaller than the view.
  void build(Scene& sc, Entity& root, glm::vec2 content_size = {2000, 300}) {
    Entity& v = UiWorld::box(sc, root, "List", {0, 0}, {500, 300});
    v.add<engine::Image>();
    view = &v.add<engine::ScrollView>();
    content = UiWorld::box(sc, v, "Content", {0, 0}, content_size).get<engine::Rect>();
    view->set_content(*content);
    Entity& b = UiWorld::box(sc, root, "Bar", {0, 400}, {500, 20});
    bar = &b.add<engine::ScrollBar>();
    view->set_horizontal_bar(*bar);
  }
};

}  // namespace

TEST(ScrollView, NormalizedPositionsMoveTheContentAndTheLinkedBar) {
  UiWorld w;
  List l;
  w.load_ui([&](Scene& sc, Entity& root) { l.build(sc, root); });
  EXPECT_EQ(l.view->content_size(), glm::vec2(2000, 300));
  EXPECT_EQ(l.view->viewport_size(), glm::vec2(500, 300));
  EXPECT_FLOAT_EQ(l.view->horizontal_position(), 0.0f);
  // 500 of 2000 pixels are visible, so the handle takes a quarter of the bar.
  EXPECT_FLOAT_EQ(l.bar->size(), 0.25f) << "the share of the content in view";

  l.view->set_horizontal_position(0.5f);
  EXPECT_NEAR(l.content->screen_rect().min.x, -750.0f, 1e-3);
  EXPECT_NEAR(l.bar->value(), 0.5f, 1e-5);

  // The link works both ways: moving the bar scrolls the view, just as scrolling the view moved
  // the bar above.
  l.bar->set_value(0.25f);
  EXPECT_NEAR(l.view->horizontal_position(), 0.25f, 1e-5);
  // Out of range values stop at the end: the left edge is at -1500 and the right one at 500, the
  // view's own right edge.
  l.view->set_horizontal_position(3.0f);
  EXPECT_NEAR(l.view->horizontal_position(), 1.0f, 1e-5);
  EXPECT_NEAR(l.content->screen_rect().max.x, 500.0f, 1e-3) << "the right end in view";

  // The content is as tall as the view: the vertical axis does not scroll.
  l.view->set_vertical_position(0.7f);
  EXPECT_FLOAT_EQ(l.view->vertical_position(), 0.0f);
  EXPECT_NEAR(l.content->screen_rect().min.y, 0.0f, 1e-3);
}

TEST(ScrollView, DraggingMovesTheContentWithTheFingerUpToItsEnds) {
  UiWorld w;
  List l;
  w.load_ui([&](Scene& sc, Entity& root) { l.build(sc, root); });
  // With inertia the content would glide on after the release, and the exact positions below would
  // not hold.
  l.view->inertia = false;
  w.drag({400, 150}, {250, 150}, 3);
  EXPECT_NEAR(l.content->screen_rect().min.x, -150.0f, 1e-3);
  EXPECT_NEAR(l.bar->value(), 0.1f, 1e-5);
  // 300 pixels to the right from -150 would leave the edge at 150; it stops at 0.
  w.drag({100, 150}, {400, 250}, 3);  // past the left end
  EXPECT_NEAR(l.view->horizontal_position(), 0.0f, 1e-6);
  EXPECT_NEAR(l.content->screen_rect().min.y, 0.0f, 1e-3) << "no vertical room";

  // Hidden in the middle of a drag: the release goes nowhere, the next drag still works.
  w.input.touch_begin(1, {400, 150});
  w.frames(1);
  w.input.touch_move(1, {350, 150});
  w.frames(1);
  l.view->entity().set_shown(false);
  w.input.touch_end(1);
  w.frames(1);
  l.view->entity().set_shown(true);
  // The broken-off drag had already scrolled the list, so it is put back before the next one is
  // measured.
  l.view->set_horizontal_position(0.0f);
  w.drag({400, 150}, {250, 150}, 3, /*another finger*/ 2);
  EXPECT_NEAR(l.content->screen_rect().min.x, -150.0f, 1e-3);

  l.view->set_horizontal_position(0.0f);
  l.view->horizontal = false;
  w.drag({400, 150}, {100, 150}, 3);
  EXPECT_NEAR(l.view->horizontal_position(), 0.0f, 1e-6) << "the axis is switched off";
}

TEST(ScrollView, AFlickGlidesOnAndSlowsToAStop) {
  UiWorld w;
  List l;
  w.load_ui([&](Scene& sc, Entity& root) { l.build(sc, root); });
  w.drag({450, 150}, {300, 150}, 3);  // 50 px a frame, 3000 px/s
  float at_release = l.view->horizontal_position();
  // The velocity is that of the content in pixels, so scrolling towards the right end reads
  // negative while the normalized position grows.
  EXPECT_LT(l.view->release_velocity().x, -1000.0f) << "the content moved left";
  w.frames(5);
  float soon = l.view->horizontal_position();
  EXPECT_GT(soon, at_release);
  w.frames(180);
  float later = l.view->horizontal_position();
  w.frames(10);
  // Both checks are exact: the velocity has to end at zero, not just become small.
  EXPECT_EQ(l.view->horizontal_position(), later) << "it has stopped";
  EXPECT_EQ(l.view->velocity(), glm::vec2(0.0f));
}

// Content of 400 in a view of 500 has no travel to divide by, so the position reads zero whatever
// is set. The bar's share stops at 1 instead of 500 / 400 = 1.25.
TEST(ScrollView, ContentThatFitsReadsZeroAndDoesNotMove) {
  UiWorld w;
  List l;
  w.load_ui([&](Scene& sc, Entity& root) { l.build(sc, root, {400, 300}); });
  l.view->set_normalized_position({0.6f, 0.6f});
  EXPECT_EQ(l.view->normalized_position(), glm::vec2(0.0f));
  EXPECT_EQ(l.content->screen_rect().min, glm::vec2(0.0f));
  w.frames(1);
  EXPECT_FLOAT_EQ(l.bar->size(), 1.0f);
}
