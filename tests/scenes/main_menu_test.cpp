/*
 * Plays the "MainMenu" scene through its buttons and the Escape key and checks the panels,
 * curtain, device settings, links and quit request that result. Each test builds its own
 * SemiWorld, sets any saved data or device state first, and only then calls open_menu, because the
 * scene acts on that state as it opens. From there taps alternate with stepped frames. A move
 * under the curtain is over three seconds after the click, so tests that just need to reach a
 * panel tap and then wait seconds(3).
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "game/career/main_menu.h"
#include "scenes/build/links.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// Frames in one second of play, so the timing table can count in frames and catch a panel that
// comes one frame early or late.
constexpr int kSecond = SemiWorld::kPerSecond;

// The main menu, opened and through its first frame.
void open_menu(SemiWorld& w) {
  w.open("MainMenu");
  w.frames(1);
}

}  // namespace

TEST(MainMenuScene, QualityFollowsDeviceMemoryAndTheMenuSetsUpTheDevice) {
  struct Case {
    int memory_mb;
    int quality;  // kUnchanged: the level the engine started with
  };
  // Negative, so it can't be confused with the levels 0 and 5 that the table expects.
  constexpr int kUnchanged = -1;
  // The sizes come in neighbouring pairs, one on each side of a change: 2049 gives level 0 and
  // 2050 keeps the level, 4999 gives 0 and 5000 keeps it, 6000 keeps it and 6001 gives 5.
  const Case cases[] = {{2049, 0},          {2050, kUnchanged}, {4999, 0},
                        {5000, kUnchanged}, {6000, kUnchanged}, {6001, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memory_mb);
    SemiWorld w;
    auto& device = w.rt.service<engine::Device>();
    device.set_memory_override(c.memory_mb);
    // Level 2 is neither 0 nor 5, so a level left alone can be told from one the menu set. The
    // volume likewise starts at 0, so reading 1 afterwards shows that the menu raised it.
    device.set_quality(2);
    w.rt.service<engine::Audio>().set_master_volume(0.0f);
    open_menu(w);
    EXPECT_EQ(device.quality(), c.quality == kUnchanged ? 2 : c.quality);
    EXPECT_EQ(device.target_frame_rate(), 60);
    EXPECT_TRUE(device.keep_awake());
    EXPECT_FLOAT_EQ(w.rt.service<engine::Audio>().master_volume(), 1.0f);
  }
}

TEST(MainMenuScene, CashShowsAsAPlainNumber) {
  for (auto [saved, shown] : {std::pair{0, "0"}, {1234567, "1234567"}}) {
    SemiWorld w;
    // For 0 the key is not written, so that case covers a save without any cash entry.
    if (saved) w.store->set_int("TotalCash", saved);
    open_menu(w);
    EXPECT_EQ(w.text("Cash"), shown);
  }
}

// Each move of the menu: where it starts, the button, what changes at once,
// and when the new panel and the end of the curtain come.
TEST(MainMenuScene, EveryMoveKeepsItsTiming) {
  struct Case {
    const char* what;
    std::vector<const char*> before;  // taps that lead to the starting panel (each then settles)
    const char* button;
    const char* hidden_at_once;  // or null
    // Whether one curtain panel is up right after the click; false also skips the check of its
    // lifting.
    bool curtain;
    const char* shown_later;
    int shown_after;  // frames from the click
  };
  // "career" is the odd row: nothing is hidden at once and its panel comes at two seconds, while
  // the curtain is still down over it. "settings" has no curtain and needs a single frame.
  const Case cases[] = {
      {"play", {}, "PlayButton", "Mainmenu", true, "ModeSelection", 3 * kSecond},
      {"career", {"PlayButton"}, "CareerButton", nullptr, true, "Showroom", 2 * kSecond},
      {"open world",
       {"PlayButton"},
       "OpenWorldButton",
       "ModeSelection",
       true,
       "Showroom",
       3 * kSecond},
      {"showroom back",
       {"PlayButton", "OpenWorldButton"},
       "ModesButton",
       "Showroom",
       true,
       "ModeSelection",
       3 * kSecond},
      {"mode back",
       {"PlayButton"},
       "ModeBackButton",
       "ModeSelection",
       true,
       "Mainmenu",
       3 * kSecond},
      {"mode exit",
       {"PlayButton"},
       "ModeExitButton",
       "ModeSelection",
       true,
       "Mainmenu",
       3 * kSecond},
      {"settings", {}, "SettingsButton", "Mainmenu", false, "SettingPanel", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SemiWorld w;
    open_menu(w);
    for (const char* step : c.before) {
      w.tap(step);
      w.seconds(3);
    }
    // A curtain left over from the steps before would spoil the counts below.
    ASSERT_EQ(w.curtain_panels_shown(), 0);
    w.tap(c.button);
    if (c.hidden_at_once) {
      EXPECT_FALSE(w.shown(c.hidden_at_once));
    }
    EXPECT_EQ(w.curtain_panels_shown(), c.curtain ? 1 : 0);
    // Stops one frame short, where the panel must still be hidden; the next frame must show it.
    // For "settings" this steps 0 frames.
    w.frames(c.shown_after - 1);
    EXPECT_FALSE(w.shown(c.shown_later));
    w.frames(1);
    EXPECT_TRUE(w.shown(c.shown_later));
    if (!c.curtain) continue;
    // The curtain lifts three seconds after the click: in the very frame the
    // new panel comes, or later when the panel came up behind it.
    if (c.shown_after < 3 * kSecond) {
      // For "career" two seconds have run, so this steps one second less a frame: the curtain is
      // still there, and gone one frame later.
      w.frames(3 * kSecond - c.shown_after - 1);
      EXPECT_EQ(w.curtain_panels_shown(), 1);
      w.frames(1);
    }
    EXPECT_EQ(w.curtain_panels_shown(), 0);
    EXPECT_EQ(w.scene(), "MainMenu") << "the menu itself loads nothing";
  }
}

TEST(MainMenuScene, TheCareerModeLeavesTheModeSelectionBeneathTheShowroom) {
  SemiWorld w;
  open_menu(w);
  w.tap("PlayButton");
  w.seconds(3);
  w.tap("CareerButton");
  w.seconds(3);
  EXPECT_TRUE(w.shown("ModeSelection"));
  EXPECT_TRUE(w.shown("Showroom"));
  // The showroom covers the mode selection: none of its controls can be reached.
  engine::Entity& modes = w.get("ModeSelection");
  for (const char* covered : {"CareerButton", "OpenWorldButton", "ModeBackButton", "ModeExitButton",
                              "ModePromotionButton"}) {
    SCOPED_TRACE(covered);
    engine::Entity* hit = w.hit(covered);
    // A null hit would skip the loop below and pass without proving anything.
    ASSERT_NE(hit, nullptr);
    // Climbs from the hit entity to its root; meeting the mode selection on the way would mean the
    // control can still be reached.
    for (engine::Entity* e = hit; e; e = e->parent()) EXPECT_NE(e, &modes) << hit->name();
  }
  // A career tap that got through would raise the curtain at once, as in the timing table.
  w.tap("CareerButton");
  EXPECT_EQ(w.curtain_panels_shown(), 0);
}

TEST(MainMenuScene, AModeOtherThanZeroIsIgnoredAndKeptAcrossReloads) {
  SemiWorld w;
  open_menu(w);
  w.tap("PlayButton");
  w.seconds(3);
  auto& menu = w.get<game::MainMenu>("MainMenu");
  menu.Modeno(1);
  menu.ModeSelectionBtn();
  // Longer than the three seconds a move takes, so a late panel would be caught too.
  w.seconds(4);
  EXPECT_EQ(w.curtain_panels_shown(), 0);
  EXPECT_FALSE(w.shown("Showroom"));
  EXPECT_TRUE(w.shown("ModeSelection"));

  open_menu(w);
  EXPECT_EQ(game::MainMenu::ModeNo, 1);
  EXPECT_TRUE(w.shown("Mainmenu")) << "a reload starts over at the main menu";
  EXPECT_FALSE(w.shown("ModeSelection"));
  // The component is fetched again because the reload built a new scene; the earlier reference
  // belongs to the old one.
  w.get<game::MainMenu>("MainMenu").ModeSelectionBtn();
  w.frames(1);
  EXPECT_EQ(w.curtain_panels_shown(), 0);
}

TEST(MainMenuScene, SettingsBackReturnsToTheMainMenu) {
  SemiWorld w;
  open_menu(w);
  w.tap("SettingsButton");
  w.frames(1);
  ASSERT_TRUE(w.shown("SettingPanel"));
  // Going back is checked with no further frame stepped, unlike opening the settings, which takes
  // one.
  w.tap("SettingsBackButton");
  EXPECT_FALSE(w.shown("SettingPanel"));
  EXPECT_TRUE(w.shown("Mainmenu"));
}

TEST(MainMenuScene, LinkButtonsOpenTheirAddressesAndExitQuits) {
  SemiWorld w;
  open_menu(w);
  w.tap("MoreGamesButton");
  w.tap("PrivacyButton");
  w.tap("PromotionButton");
  EXPECT_TRUE(w.log().contains("open link: https://example.com/store/all-games"));
  EXPECT_TRUE(w.log().contains("open link: " + scenes::Links::local_page("privacy.html")));
  EXPECT_TRUE(w.log().contains("open link: https://example.com/store/harbour-hauler"));
  // The next promotion button belongs to the mode selection, so that panel has to be up first.
  w.tap("PlayButton");
  w.seconds(3);
  w.tap("ModePromotionButton");
  EXPECT_TRUE(w.log().contains("open link: https://example.com/store/mountain-freight"));
  EXPECT_FALSE(w.rt.quit_requested());
  w.tap("ModeExitButton");  // the mode selection's exit goes back to the main menu
  w.seconds(3);
  EXPECT_FALSE(w.rt.quit_requested());
  w.tap("ExitButton");
  EXPECT_TRUE(w.rt.quit_requested());
}

TEST(MainMenuScene, EscapeStepsBackOnePanelAndWaitsOutTheCurtain) {
  SemiWorld w;
  auto& input = w.rt.service<engine::Input>();
  // Press and release both come before the frames, so a quick key stroke must still count although
  // the key is already up when the menu updates.
  auto escape = [&] {
    input.press_key(engine::Key::Escape);
    input.release_key(engine::Key::Escape);
    w.frames(2);
  };
  open_menu(w);
  escape();
  EXPECT_TRUE(w.shown("Mainmenu")) << "the main menu has nothing to go back to";
  EXPECT_FALSE(w.rt.quit_requested());

  w.tap("SettingsButton");
  w.frames(1);
  escape();
  EXPECT_FALSE(w.shown("SettingPanel"));
  EXPECT_TRUE(w.shown("Mainmenu"));

  w.tap("PlayButton");
  escape();  // behind the curtain: ignored
  w.seconds(3);
  EXPECT_TRUE(w.shown("ModeSelection"));
  w.tap("OpenWorldButton");
  w.seconds(3);
  // Put up by hand, without a purchase: the first Escape must close just this panel, and the next
  // one leaves the showroom.
  w.get("NotEnoughCashPanel").set_shown(true);
  escape();
  EXPECT_FALSE(w.shown("NotEnoughCashPanel"));
  EXPECT_TRUE(w.shown("Showroom"));
  escape();
  w.seconds(3);
  EXPECT_FALSE(w.shown("Showroom"));
  EXPECT_TRUE(w.shown("ModeSelection"));
  escape();
  w.seconds(3);
  EXPECT_TRUE(w.shown("Mainmenu"));
  EXPECT_FALSE(w.shown("ModeSelection"));
}
