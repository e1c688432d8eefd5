/*
 * Builds a scroll view filled with equal pages and checks that the snap brings it to rest exactly
 * on one of them, whether asked by go_to or by letting go of a drag. Page i of n sits at i / (n -
 * 1) of the scroll range, counted down from 1 in a vertical list. The page number changes at once,
 * while the view needs frames to glide there.
 */
#include <gtest/gtest.h>

#include "engine/kit/scroll_snap.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "tests/support/ui_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::UiWorld;

namespace {

// Five page-sized panels side by side in a 400×300 view at the bottom left.
struct Pages {
  engine::ScrollView* view = nullptr;
  engine::ScrollSnap* snap = nullptr;
  void build(Scene& sc, Entity& root, int n = 5, bool vertical = false) {
    Entity& v = UiWorld::box(sc, root, "Levels", {0, 0}, {400, 300});
    v.add<engine::Image>();
    view = &v.add<engine::ScrollView>();
    view->horizontal = !vertical;
    view->vertical = vertical;
    glm::vec2 size = vertical ? glm::vec2(400, 300 * n) : glm::vec2(400 * n, 300);
    // A vertical list is taller than the view, so its bottom edge goes below the view to line up
    // the tops: five pages make 1500, which starts at -1200.
    Entity& content =
        UiWorld::box(sc, v, "Content", vertical ? glm::vec2(0, 300 - size.y) : glm::vec2(0), size);
    view->set_content(*content.get<engine::Rect>());
    for (int i = 0; i < n; ++i) {
      // Positions count up from the bottom, so page 0 gets the highest one to be first from the
      // top.
      glm::vec2 at = vertical ? glm::vec2(0, size.y - 300 * (i + 1)) : glm::vec2(400 * i, 0);
      UiWorld::box(sc, content, "Page" + std::to_string(i), at, {400, 300});
    }
    snap = &v.add<engine::ScrollSnap>();
  }
};

}  // namespace

TEST(ScrollSnap, GoToGlidesToPageIInAQuarterSecondEvenWhilePaused) {
  // A time scale of 0 stops game time; the glide has to run on real time to finish then.
  for (float time_scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(time_scale);
    UiWorld w;
    Pages p;
    w.load_ui([&](Scene& sc, Entity& root) { p.build(sc, root); });
    w.rt.clock().set_time_scale(time_scale);
    std::vector<int> heard;
    p.snap->on_page_change([&](int i) { heard.push_back(i); });
    EXPECT_EQ(p.snap->page_count(), 5);
    // Five pages of 400 leave 1600 to scroll, and page 3 starts at 1200.
    EXPECT_FLOAT_EQ(p.snap->page_position(3), 0.75f);

    p.snap->go_to(3);
    EXPECT_EQ(p.snap->page(), 3) << "the page is known at once";
    EXPECT_EQ(heard, std::vector<int>{3});
    w.frames(6);  // 0.1 s
    float mid = p.view->horizontal_position();
    EXPECT_GT(mid, 0.2f);
    EXPECT_LT(mid, 0.75f);
    EXPECT_TRUE(p.snap->gliding());
    w.frames(10);  // past 0.25 s
    EXPECT_FALSE(p.snap->gliding());
    EXPECT_FLOAT_EQ(p.view->horizontal_position(), 0.75f);
  }
}

TEST(ScrollSnap, PagesPastTheEndsGoToTheFirstOrLastAndInstantJumps) {
  UiWorld w;
  Pages p;
  w.load_ui([&](Scene& sc, Entity& root) { p.build(sc, root, 10); });
  // The second argument skips the glide, so the position can be checked without running a frame.
  p.snap->go_to(12, true);
  EXPECT_EQ(p.snap->page(), 9);
  EXPECT_FLOAT_EQ(p.view->horizontal_position(), 1.0f);
  p.snap->go_to(-1, true);
  EXPECT_EQ(p.snap->page(), 0);
  EXPECT_FLOAT_EQ(p.view->horizontal_position(), 0.0f);
}

TEST(ScrollSnap, ReleasingADragSettlesOnTheNearestPageOrTheNextAfterAFlick) {
  struct Case {
    const char* what;
    bool vertical;
    glm::vec2 from, to;
    int steps;
    int page;
  };
  // The slow drags move 10 pixels a step, so only distance counts: past half a page goes on, less
  // goes back. The flick covers just 80 of 400 pixels, but at 40 a step its speed turns the page.
  const Case cases[] = {
      {"slow drag 60% of a page", false, {350, 150}, {110, 150}, 24, 1},
      {"slow drag 30% of a page", false, {350, 150}, {230, 150}, 12, 0},
      {"quick flick a fifth of a page", false, {350, 150}, {270, 150}, 2, 1},
      {"slow drag up a vertical list", true, {200, 50}, {200, 230}, 18, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiWorld w;
    Pages p;
    w.load_ui([&](Scene& sc, Entity& root) { p.build(sc, root, 5, c.vertical); });
    if (c.vertical) {
      EXPECT_FLOAT_EQ(p.snap->page_position(0), 1.0f) << "the first page is at the top";
    }
    w.drag(c.from, c.to, c.steps);
    // Half a second, twice the length of a glide.
    w.frames(30);
    EXPECT_EQ(p.snap->page(), c.page);
    EXPECT_FLOAT_EQ(c.vertical ? p.view->vertical_position() : p.view->horizontal_position(),
                    p.snap->page_position(c.page));
  }
}
