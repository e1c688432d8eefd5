/*
 * Checks the on-screen notice of a failed save: it goes to the error stream at once, appears on
 * the next frame, lets taps through, outlives a scene change and then goes for good. The notice is
 * a system of the runtime, not part of a scene, and the fixture steps frames to move its time on.
 */
#include "app/save_notice.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/support/ui_world.h"

using testing_support::UiWorld;

namespace {

// A scene whose one button fills the screen, so the notice lies over it.
struct Fixture {
  UiWorld w;
  std::ostringstream err;
  // Takes err when built, so it must be declared after it.
  app::SaveNotice notice{err};
  int clicks = 0;

  Fixture() {
    w.rt.add_system(notice);
    load("First");
  }
  void load(const std::string& name) {
    w.load(
        [this](engine::Scene& sc) {
          auto& root = engine::CanvasRoot::create(sc, "Canvas");
          auto& all = UiWorld::box(sc, root, "All", {0, 0}, {1920, 1080});
          all.add<engine::Image>();
          all.add<engine::Button>().on_click([this] { ++clicks; });
        },
        name);
  }
  // Gives null both for a missing notice and for a hidden one, so the tests accept either way of
  // ending it.
  engine::Entity* shown_notice() {
    engine::Entity* e = w.rt.scene().find_any(app::SaveNotice::kName);
    return e && e->shown() ? e : nullptr;
  }
};

TEST(SaveNotice, ShowsOnceForAFewSecondsAcrossASceneLoadWithoutTakingTouches) {
  Fixture f;
  f.w.frames(2);
  EXPECT_EQ(f.shown_notice(), nullptr);

  f.notice.report("save: cannot write /x/save.db (disk full)");
  EXPECT_EQ(f.err.str(), "fifthwheel: save: cannot write /x/save.db (disk full)\n");
  f.w.frames(1);
  engine::Entity* shown = f.shown_notice();
  ASSERT_NE(shown, nullptr);
  auto* text = shown->get_in_children<engine::Label>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, app::SaveNotice::kText);

  // Taps on the notice reach the button beneath.
  auto* bar = f.w.rt.scene().find_any("SaveNoticeBar");
  ASSERT_NE(bar, nullptr);
  f.w.tap(bar->get<engine::Rect>()->screen_center());
  EXPECT_EQ(f.clicks, 1);

  // A new scene still shows it, for the time that is left.
  f.w.frames(120);
  f.load("Second");
  f.w.frames(1);
  EXPECT_NE(f.shown_notice(), nullptr);
  // The 120 frames before the load used up 2 seconds at 60 a second. Were kShownFor 5, this would
  // step (5 - 2) * 60 + 2 = 182 frames, just past the end.
  f.w.frames(static_cast<int>((app::SaveNotice::kShownFor - 2.0) * 60) + 2);
  EXPECT_EQ(f.shown_notice(), nullptr);
  f.w.frames(600);
  EXPECT_EQ(f.shown_notice(), nullptr);
}

}  // namespace
