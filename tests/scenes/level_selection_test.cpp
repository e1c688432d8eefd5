/*
 * Opens the level list with various saved counts and checks how its buttons look, where the list
 * rests and where taps, drags and Escape lead. The saved "semitruck" is the number of levels
 * completed, so it is also the index, from 0, of the current level and of the page the list opens
 * on. marks() turns the ten buttons into one string that can be compared at a glance. A tap on an
 * open level passes its index on through the static SemiTruck, which GamePlay then shows counted
 * from 1.
 */
#include <gtest/gtest.h>

#include "engine/kit/scroll_snap.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/career/level_selection.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// Each level button as one letter: c completed, a active (current), l locked;
// upper case when the button can be pressed.
std::string marks(SemiWorld& w) {
  std::string out;
  for (int i = 1; i <= 10; ++i) {
    std::string name = "Level" + std::to_string(i);
    const std::string& picture = w.get<engine::Image>(name).picture;
    char c = picture == "level_done" ? 'c' : picture == "level_current" ? 'a' : 'l';
    // Without this an unexpected picture would pass for a locked level. No expected string holds a
    // '?', and toupper leaves it as it is.
    if (picture != "level_done" && picture != "level_current" && picture != "level_locked") c = '?';
    if (w.get<engine::Button>(name).interactable()) c = static_cast<char>(std::toupper(c));
    out += c;
  }
  return out;
}

}  // namespace

TEST(LevelList, MarksFollowTheSavedCountAndTheListPagesToTheCurrentLevel) {
  struct Case {
    int done;  // saved "semitruck"; kNone for no save
    const char* marks;
    int page;
  };
  // Differs from every count in the table, -2 included, and means that the key is never written.
  constexpr int kNone = -100;
  // Three completed gives C for levels 1 to 3, A for level 4 and page 3. Ten is held to the last
  // level, which stays current and not completed, and -2 counts as no progress.
  const Case cases[] = {
      {kNone, "Alllllllll", 0},
      {3, "CCCAllllll", 3},
      {10, "CCCCCCCCCA", 9},
      {-2, "Alllllllll", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    SemiWorld w;
    if (c.done != kNone) w.store->set_int("semitruck", c.done);
    w.open("LevelSelection");
    w.seconds(1);
    EXPECT_EQ(marks(w), c.marks);
    auto& snap = w.get<engine::ScrollSnap>("LevelList");
    EXPECT_EQ(snap.page(), c.page);
    // The current level's button lies whole in the list, clear of the side
    // arrows; a level past the first screen comes to the middle.
    std::string current = "Level" + std::to_string(c.page + 1);
    engine::ScreenRect card = w.get<engine::Rect>(current).screen_rect();
    engine::ScreenRect list = w.get<engine::Rect>("LevelList").screen_rect();
    EXPECT_GE(card.min.x, list.min.x);
    EXPECT_LE(card.max.x, list.max.x);
    EXPECT_GE(card.min.x, w.get<engine::Rect>("PreviousButton").screen_rect().max.x);
    EXPECT_LE(card.max.x, w.get<engine::Rect>("NextButton").screen_rect().min.x);
    // Pages 0 and 9 are the two ends of the list, so only page 3 is held to the middle, 960 being
    // half of 1920.
    if (c.page == 3) {
      EXPECT_NEAR(card.center().x, 960.0f, 1.0f);
    }
    // Only locked levels wear the lock.
    for (int i = 1; i <= 10; ++i) {
      bool locked = c.marks[i - 1] == 'l';
      EXPECT_EQ(w.get("Level" + std::to_string(i)).find_child("Lock")->shown(), locked) << i;
    }
  }
}

TEST(LevelList, ALevelButtonHandsOnItsNumberBeforeGamePlayLoads) {
  SemiWorld w;
  w.store->set_int("semitruck", 3);
  w.open("LevelSelection");
  w.seconds(1);
  w.tap("Level5");  // locked: nothing happens
  // Had the tap counted, this would be 4, the index of level 5.
  EXPECT_EQ(game::Level_Selection::SemiTruck, 0);
  EXPECT_FALSE(w.shown("Loading"));

  // With three levels completed the list opens on page 3, so it is moved to page 1 to bring Level2
  // within reach of the tap.
  w.get<engine::ScrollSnap>("LevelList").go_to(1, true);
  w.frames(1);
  w.tap("Level2");
  EXPECT_EQ(game::Level_Selection::SemiTruck, 1);
  EXPECT_TRUE(w.shown("Loading"));
  EXPECT_FALSE(w.log().contains("GamePlay")) << "the load starts a frame later";
  // The level opens behind the loading picture a few frames later, as chosen.
  for (int f = 0; f < 10 && w.scene() != "GamePlay"; ++f) w.frames(1);
  EXPECT_EQ(w.scene(), "GamePlay");
  // The choice has to outlive the change of scene, as GamePlay reads it after loading: index 1
  // appears there as "2".
  EXPECT_EQ(game::Level_Selection::SemiTruck, 1);
  w.frames(1);
  EXPECT_EQ(w.text("LevelsNo"), "2");
}

TEST(LevelList, DraggingAndTheArrowsPageAndBackGoesToTheMainMenu) {
  SemiWorld w;
  w.open("LevelSelection");
  w.seconds(1);
  auto& snap = w.get<engine::ScrollSnap>("LevelList");
  w.tap("NextButton");
  w.tap("NextButton");
  w.seconds(0.5);
  EXPECT_EQ(snap.page(), 2);
  w.tap("PreviousButton");
  w.seconds(0.5);
  EXPECT_EQ(snap.page(), 1);

  auto& input = w.rt.service<engine::Input>();
  input.touch_begin(1, {1400, 500});
  w.frames(1);
  // Ten steps of 60, one per frame, take the finger from 1400 to 800, so the list sees a steady
  // drag and not a single jump.
  for (int i = 1; i <= 10; ++i) {
    input.touch_move(1, {1400.0f - 60.0f * i, 500});
    w.frames(1);
  }
  input.touch_end(1);
  w.seconds(1);
  EXPECT_GT(snap.page(), 1) << "a drag to the left pages on";

  w.tap("BackButton");
  EXPECT_EQ(w.scene(), "MainMenu");
}

TEST(LevelList, EscapeGoesBackUnlessALevelIsLoading) {
  for (bool loading : {true, false}) {
    SCOPED_TRACE(loading);
    SemiWorld w;
    w.open("LevelSelection");
    w.frames(1);
    // Showing the picture by hand looks like a load under way without starting one, so a change of
    // scene could only come from Escape.
    if (loading) w.get("Loading").set_shown(true);
    auto& input = w.rt.service<engine::Input>();
    input.press_key(engine::Key::Escape);
    w.frames(2);
    EXPECT_EQ(w.scene(), loading ? "LevelSelection" : "MainMenu");
  }
}
