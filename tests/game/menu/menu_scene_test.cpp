/*
 * Drives the menu scene frame by frame through MenuWorld and checks which objects are shown, what
 * the store holds and what the device reports. A test builds a world, fills the store or the class
 * values, and only then calls open(), because the start-up choices are made while the scene opens.
 * It then calls the menu's methods and runs frames until the timed steps are due. Class values
 * such as LevelNo and ControlButton::main outlive a scene, so MenuWorld resets them when it is
 * built and destroyed, and a test must set them after building its world.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/kit/driving_settings.h"
#include "engine/store/store.h"
#include "game/city/control_button.h"
#include "tests/game/menu/menu_world.h"

using testing_support::MenuWorld;

namespace {

constexpr int kSecond = MenuWorld::kSecond;

// Rounds to the nearest frame, because the cast alone would cut a product that lands just under a
// whole number: 2.9 s gives 174 frames and 0.2 s gives 12.
int frames_for(double seconds) { return static_cast<int>(seconds * kSecond + 0.5); }

// The state the intro leaves or "skip" applies, as far as they differ.
struct EndState {
  bool cam0, cam1, main_cam, menu, profile, coinbar, skip_btn, overlay;
};

// Panels are known only by index: 1 is the main menu, 6 the profile and 0 the intro's overlay.
void expect_state(MenuWorld& w, const EndState& e) {
  EXPECT_EQ(w.shown("Cam0"), e.cam0);
  EXPECT_EQ(w.shown("Cam1"), e.cam1);
  EXPECT_EQ(w.shown("MainCam"), e.main_cam);
  EXPECT_EQ(w.panel(1), e.menu);
  EXPECT_EQ(w.panel(6), e.profile);
  EXPECT_EQ(w.shown("coinbar"), e.coinbar);
  EXPECT_EQ(w.shown("SkipBtn"), e.skip_btn);
  EXPECT_EQ(w.panel(0), e.overlay);
}

}  // namespace

TEST(GarageMenu, FirstLaunchWaitsOnThePrivacyNoticeThenPlaysTheIntro) {
  MenuWorld w;
  w.open();
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(w.panel(i)) << i;
  EXPECT_TRUE(w.panel(12));
  w.frames(30 * kSecond);
  EXPECT_TRUE(w.panel(12)) << "nothing happens until the notice is accepted";
  EXPECT_FALSE(w.shown("Cam0"));

  w.menu().privacy();
  EXPECT_EQ(w.store->get_int("privacy"), 1);
  EXPECT_FALSE(w.panel(12));
  EXPECT_TRUE(w.shown("Cam0"));
  // The waits add up from the privacy() call: 2.9, 3.1, 13.1, 15.1, 20.0 and 20.2 s. The skip
  // control and the ending are checked from both sides.
  w.frames(frames_for(2.9));
  EXPECT_FALSE(w.shown("SkipBtn")) << "the skip control waits 3 s";
  w.frames(frames_for(0.2));
  EXPECT_TRUE(w.shown("SkipBtn"));
  w.frames(frames_for(10.0));  // 13.1 s: the overlay is up
  EXPECT_TRUE(w.panel(0));
  w.frames(frames_for(2.0));  // 15.1 s: the second camera
  EXPECT_FALSE(w.shown("Cam0"));
  EXPECT_TRUE(w.shown("Cam1"));
  w.frames(frames_for(4.9));  // 20.0 s: not over yet
  EXPECT_FALSE(w.panel(1));
  w.frames(frames_for(0.2));  // 20.2 s
  expect_state(w, {false, false, true, true, true, true, false, false});
  EXPECT_EQ(w.store->get_int("profile"), 1);

  // The profile is offered once: a second intro ends on the main menu alone.
  w.menu().ButtonFunction("profileback");
  // Calling privacy() again replays the intro. The profile panel was closed just before, so panel
  // 6 could only be up at the end if the ending had shown it again, which the stored "profile" of
  // 1 prevents.
  w.menu().privacy();
  w.frames(frames_for(20.2));
  EXPECT_TRUE(w.panel(1));
  EXPECT_FALSE(w.panel(6));
}

TEST(GarageMenu, SkipEndsTheIntroAtAnyMomentWithItsOwnEndState) {
  // The moments fall in different stages: before the skip control appears at 3 s, after it, with
  // the overlay up, on the second camera, and just before the ending, which comes between 20.0 and
  // 20.2 s.
  for (double at : {0.5, 3.5, 13.5, 16.0, 20.05}) {
    for (int offered : {0, 1}) {
      SCOPED_TRACE("skip at " + std::to_string(at) + " s, profile " + std::to_string(offered));
      MenuWorld w;
      w.store->set_int("profile", offered);
      w.open();
      w.menu().privacy();
      w.frames(frames_for(at));
      w.menu().ButtonFunction("skip");
      // Unlike the played-out ending, skipping leaves both intro cameras shown, and it shows
      // either the profile (not yet offered) or the main menu, not both.
      EndState skipped{true, true, true, offered == 1, offered == 0, true, false, false};
      expect_state(w, skipped);
      EXPECT_FALSE(w.shown("Startscene"));
      EXPECT_EQ(w.store->get_int("profile"), 1);
      // The intro is over: nothing of it comes later.
      w.frames(frames_for(25));
      expect_state(w, skipped);
      // Again later: the same show and hide steps, nothing new.
      w.menu().ButtonFunction("skip");
      // The first skip stored "profile" as 1, so this one shows the main menu. With offered 0 the
      // profile panel stays up as well, since skipping does not hide it.
      expect_state(w, {true, true, true, true, offered == 0, true, false, false});
    }
  }
}

TEST(GarageMenu, LaterLaunchesOpenAsTheSavedKeysSay) {
  struct Case {
    int privacy, startscene;
    bool notice, menu, menu_scene;
  };
  // Once "play" was pressed, later launches open on the main menu in the hall
  // with its trucks, the coin bar up.
  for (Case c : {Case{1, 0, false, false, true}, Case{1, 1, false, true, true},
                 Case{0, 1, false, true, true}, Case{0, 0, true, false, true}}) {
    SCOPED_TRACE(std::to_string(c.privacy) + "/" + std::to_string(c.startscene));
    MenuWorld w;
    w.store->set_int("privacy", c.privacy);
    w.store->set_int("startscene", c.startscene);
    w.open();
    // A stored startscene of 1 outweighs privacy: with 0/1 the main menu opens and no notice
    // appears. With 1/0 neither panel opens.
    EXPECT_EQ(w.panel(12), c.notice);
    EXPECT_EQ(w.panel(1), c.menu);
    EXPECT_EQ(w.shown("Menuscene"), c.menu_scene);
    EXPECT_EQ(w.shown("coinbar"), c.startscene == 1);
    w.frames(25 * kSecond);
    EXPECT_FALSE(w.shown("Cam0")) << "no intro without accepting";
  }
}

TEST(GarageMenu, ReturnFromAMissionOpensTheMainMenuAndClearsTheFlag) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  // Set after MenuWorld is built, whose constructor resets the class values, and before open(),
  // which uses and clears the flag.
  game::ControlButton::main = true;
  w.open();
  EXPECT_TRUE(w.panel(1));
  EXPECT_TRUE(w.shown("MainCam"));
  EXPECT_TRUE(w.shown("coinbar"));
  EXPECT_FALSE(game::ControlButton::main);
}

TEST(GarageMenu, ResetReloadsOntoTheSettingsPanel) {
  for (int startscene : {0, 1}) {
    SCOPED_TRACE(startscene);
    MenuWorld w;
    w.store->set_int("privacy", 1);
    w.store->set_int("startscene", startscene);
    w.store->set_int("start", 5);
    w.open();
    w.menu().ButtonFunction("settings");
    w.menu().shadowIncrease();
    w.menu().reset();
    // The frames let the reload happen and the new menu start. w.menu() looks the component up on
    // each call, so the checks below read the new one.
    w.frames(2);
    EXPECT_EQ(w.scene_name(), "Menu");
    EXPECT_TRUE(w.panel(4));
    EXPECT_TRUE(w.shown("MainCam"));
    EXPECT_FALSE(w.shown("Menuscene"));
    EXPECT_EQ(w.panel(1), startscene == 1);
    EXPECT_FALSE(w.shown("coinbar")) << "hidden with the settings panel";
    EXPECT_EQ(w.store->get_int("start"), 0);
    EXPECT_FALSE(game::MenuScene::resetall);
    EXPECT_EQ(w.menu().shadowNumber, 0);
    // A plain reload afterwards does not reopen the settings.
    w.rt.load_scene("Menu");
    w.frames(2);
    EXPECT_FALSE(w.panel(4));
  }
}

TEST(GarageMenu, ButtonFunctionMovesBetweenPanelsByName) {
  // Each name, from a state where everything it shows is hidden and
  // everything it hides is shown.
  struct Case {
    const char* name;
    std::vector<const char*> shows;
    std::vector<const char*> hides;
  };
  const Case cases[] = {
      {"play", {"Panel9", "coinbar", "storescene"}, {"Panel1", "Menuscene"}},
      {"LEVELBACK", {"Panel9", "storescene", "coinbar"}, {"Panel2", "Menuscene"}},
      {"profileback", {"Panel1"}, {"Panel6"}},
      {"profile", {"Panel6"}, {"Panel1"}},
      {"settings", {"Panel4"}, {"Panel1", "coinbar"}},
      {"settingback", {"Panel1", "coinbar"}, {"Panel4"}},
      {"jobback", {"Panel2"}, {"Panel8"}},
      {"storeback", {"Panel1", "coinbar", "Menuscene"}, {"Panel9", "storescene"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MenuWorld w;
    w.store->set_int("privacy", 1);
    w.open();
    // Reversing each object first makes the checks prove something: an object already in its
    // wanted state would pass even if the name did nothing.
    for (auto* n : c.shows) w.at(n).set_shown(false);
    for (auto* n : c.hides) w.at(n).set_shown(true);
    w.menu().ButtonFunction(c.name);
    for (auto* n : c.shows) EXPECT_TRUE(w.shown(n)) << n;
    for (auto* n : c.hides) EXPECT_FALSE(w.shown(n)) << n;
    EXPECT_EQ(w.store->get_int("startscene"), std::string(c.name) == "play" ? 1 : 0);
  }

  // The link names open their addresses; an unknown name (or one in the wrong
  // case) changes nothing.
  MenuWorld w;
  w.open();
  for (auto [name, url] :
       {std::pair{"rate", "rate"}, {"pp", "privacy"}, {"AD", "ad"}, {"more", "more"}}) {
    w.menu().ButtonFunction(name);
    EXPECT_TRUE(w.log().contains(std::string("open link: https://example.com/") + url)) << name;
  }
  // The snapshot covers each entity in the scene and the line count catches a link being opened,
  // so together they show that the names below had no effect. The trailing space in "skip " shows
  // that a name must match in full.
  auto before = w.snapshot();
  size_t lines = w.log().lines().size();
  for (const char* name : {"Play", "unknown", "", "skip "}) w.menu().ButtonFunction(name);
  EXPECT_EQ(w.snapshot(), before);
  EXPECT_EQ(w.log().lines().size(), lines);
}

TEST(GarageMenu, PanelOperationsShowAndHideTheirPanels) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  w.open();
  auto& m = w.menu();
  w.at("Panel2").set_shown(true);
  m.selectlvl();
  EXPECT_TRUE(w.panel(8));
  EXPECT_FALSE(w.panel(2));
  m.selectjob();
  EXPECT_TRUE(w.panel(3));
  EXPECT_FALSE(w.panel(8));
  w.at("Panel9").set_shown(true);
  w.at("coinbar").set_shown(true);
  m.selectstore();
  EXPECT_TRUE(w.panel(10));
  EXPECT_FALSE(w.panel(9));
  EXPECT_FALSE(w.shown("coinbar"));
  w.at("Panel1").set_shown(true);
  m.Exit();
  EXPECT_TRUE(w.panel(5));
  EXPECT_FALSE(w.panel(1));
  m.no();
  EXPECT_TRUE(w.panel(1));
  EXPECT_FALSE(w.panel(5));
  m.LevelFunction(17);
  EXPECT_EQ(game::MenuScene::LevelNo, 17);
  w.frames(10);
  EXPECT_EQ(w.scene_name(), "Menu") << "choosing a level loads nothing by itself";
}

TEST(GarageMenu, LevelMarksFollowTheSavedLevelKeys) {
  struct Case {
    const char* key;
    int value;
    int mark;  // index into levellock / selectimg
    bool lock_shown, select_shown;
  };
  // The rows put l1 to l30 at marks 0 to 29 and l2d1 to l2d10 after them, so l7 is mark 6 and
  // l2d10 is 30 + 10 - 1 = 39. The value 1 clears the select mark, and the lock too except in the
  // l20 and l30 rows; the value 2 leaves both shown.
  const Case cases[] = {
      {"l1", 1, 0, false, false},  {"l7", 1, 6, false, false},    {"l20", 1, 19, true, false},
      {"l30", 1, 29, true, false}, {"l2d1", 1, 30, false, false}, {"l2d10", 1, 39, false, false},
      {"l1", 2, 0, true, true},    {"l2d10", 2, 39, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    MenuWorld w;
    w.store->set_int(c.key, c.value);
    w.open();
    for (int i = 0; i < 40; ++i) {
      // The scene starts with all 40 locks and select marks shown, so checking the rest too proves
      // that one key changes only its own mark.
      bool touched = i == c.mark;
      EXPECT_EQ(w.shown("Lock" + std::to_string(i)), touched ? c.lock_shown : true) << i;
      EXPECT_EQ(w.shown("Select" + std::to_string(i)), touched ? c.select_shown : true) << i;
    }
  }
}

TEST(GarageMenu, CoinsChangedElsewhereShowTheNextFrame) {
  MenuWorld w;
  w.store->set_int("coins", 1200);
  w.open();
  auto& coins = *w.at("TotalCoins").get<engine::Label>();
  EXPECT_EQ(coins.text, "1200");
  w.store->set_int("coins", 45);
  w.frames(1);
  EXPECT_EQ(coins.text, "45");
}

TEST(GarageMenu, TrafficListTurnsToPortraitTheNextFrameAndBackAtOnce) {
  MenuWorld w;
  w.open();
  auto& m = w.menu();
  w.at("Panel10").set_shown(true);
  m.Traffic();
  // Traffic() shows panel 11 at once but leaves panel 10 and the landscape orientation until the
  // next frame; Trafficback() needs no frame for either step.
  EXPECT_TRUE(w.panel(11));
  EXPECT_TRUE(w.panel(10));
  EXPECT_EQ(w.device().orientation(), engine::Orientation::landscape_left);
  w.frames(1);
  EXPECT_FALSE(w.panel(10));
  EXPECT_EQ(w.device().orientation(), engine::Orientation::portrait);
  m.Trafficback();
  EXPECT_FALSE(w.panel(11));
  EXPECT_TRUE(w.panel(10));
  EXPECT_EQ(w.device().orientation(), engine::Orientation::landscape_left);
}

TEST(GarageMenu, ATrafficLevelLoadsTheTrafficModeAfterFourSecondsAndTheLastChoiceWins) {
  MenuWorld w;
  w.open();
  w.menu().Levelselection(3);
  EXPECT_EQ(w.device().orientation(), engine::Orientation::portrait);
  w.frames(2 * kSecond);
  w.menu().Levelselection(8);
  // At 60 frames a second the wait is 240 frames. This stops at 120 + 114 = 234, and 12 more reach
  // 246. A second choice that restarted the wait would load at 360, so the first wait keeps
  // running and only the level is replaced.
  w.frames(2 * kSecond - 6);
  EXPECT_EQ(w.scene_name(), "Menu");
  w.frames(12);
  EXPECT_EQ(w.scene_name(), "trafficmode1");
  EXPECT_EQ(game::MenuScene::trafiiclevel, 8);
}

TEST(GarageMenu, InsertKeyOpensTheSceneAtBuildIndexTwo) {
  MenuWorld w;
  w.open();
  w.rt.service<engine::Input>().press_key(engine::Key::Insert);
  w.frames(2);
  EXPECT_EQ(w.scene_name(), "city");
}

TEST(GarageMenu, MemoryPicksTheQualityLevelAndFarClass) {
  struct Case {
    int mb, quality, camfar;
  };
  // The rows stand on both sides of two limits: above 3072 MB gives 2, 2051 to 3072 gives 1, and
  // 2050 or less gives 0.
  for (Case c : {Case{6144, 2, 2},
                 {3073, 2, 2},
                 {3072, 1, 1},
                 {3071, 1, 1},
                 {2051, 1, 1},
                 {2050, 0, 0},
                 {2049, 0, 0},
                 {2048, 0, 0}}) {
    SCOPED_TRACE(c.mb);
    MenuWorld w;
    w.device().set_memory_override(c.mb);
    // Neither this value nor the 0 below is one that open() should leave, so a start-up that
    // skipped these writes would fail the checks.
    game::MenuScene::camfar = 7;
    game::MenuScene::controlNumber = 0;
    w.open();
    EXPECT_EQ(w.device().quality(), c.quality);
    EXPECT_FALSE(w.device().quality_pending()) << "applied at once";
    EXPECT_EQ(game::MenuScene::camfar, c.camfar);
    EXPECT_EQ(game::MenuScene::controlNumber, 1);
  }
}

TEST(GarageMenu, SelectorRowsStopAtTheirEnds) {
  struct Row {
    const char* what;
    void (game::MenuScene::*up)();
    void (game::MenuScene::*down)();
    std::vector<const char*> lists;
    int last;
  };
  const Row rows[] = {
      {"quality",
       &game::MenuScene::CarNumberIncrease,
       &game::MenuScene::CarNumberDecrease,
       {"Qbg", "Qtext", "Qline"},
       3},
      {"shadow",
       &game::MenuScene::shadowIncrease,
       &game::MenuScene::shadowDecrease,
       {"Stext", "Sline"},
       2},
      {"far",
       &game::MenuScene::camerafarIncrease,
       &game::MenuScene::camerafarDecrease,
       {"Ftext", "Fline"},
       2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    MenuWorld w;
    w.device().set_memory_override(1024);  // the far class starts at 0
    w.open();
    auto& m = w.menu();
    int quality = w.device().quality();
    auto index = [&] {
      if (std::string(r.what) == "quality") return m.carNumber;
      if (std::string(r.what) == "shadow") return m.shadowNumber;
      return game::MenuScene::camfar;
    };
    auto expect_entry = [&](int i) {
      for (auto* list : r.lists)
        for (int k = 0; k <= r.last; ++k) {
          // Only the entry and those next to it are checked. For i = 3, entry 3 must be shown and
          // entry 2 hidden, while 0 and 1 are not looked at.
          bool neighbour = k == i - 1 || k == i + 1;
          std::string name = list + std::to_string(k);
          if (k == i) {
            EXPECT_TRUE(w.shown(name)) << name;
          } else if (neighbour) {
            EXPECT_FALSE(w.shown(name)) << name;
          }
        }
    };
    // Two presses more than the highest index, so the last ones push against the end; for quality
    // that is 5 presses and the index stays at 3.
    for (int i = 1; i <= r.last + 2; ++i) (m.*r.up)();
    EXPECT_EQ(index(), r.last);
    expect_entry(r.last);
    for (int i = 1; i <= r.last + 2; ++i) (m.*r.down)();
    EXPECT_EQ(index(), 0);
    expect_entry(0);
    EXPECT_EQ(w.device().quality(), quality) << "the rows change only what is shown";
  }
}

TEST(GarageMenu, ShadowIsWrittenEveryFrameAndSoftAgainAfterAReload) {
  MenuWorld w;
  w.open();
  auto& light = *w.at("Light").get<engine::Light>();
  EXPECT_EQ(light.shadows, engine::ShadowMode::soft);
  struct Step {
    void (game::MenuScene::*press)();
    int saved;
    engine::ShadowMode mode;
  };
  // The number counts up from soft (0) through hard (1) to none (2), and each frame copies it to
  // the store and the light.
  for (Step s : {Step{&game::MenuScene::shadowIncrease, 1, engine::ShadowMode::hard},
                 {&game::MenuScene::shadowIncrease, 2, engine::ShadowMode::none},
                 {&game::MenuScene::shadowDecrease, 1, engine::ShadowMode::hard}}) {
    (w.menu().*s.press)();
    w.frames(1);
    EXPECT_EQ(w.store->get_int("shadow"), s.saved);
    EXPECT_EQ(light.shadows, s.mode);
  }
  w.menu().shadowIncrease();
  w.frames(1);
  w.store->set_int("shadow", 9);  // rewritten on the next frame
  w.frames(1);
  EXPECT_EQ(w.store->get_int("shadow"), 2);
  w.rt.load_scene("Menu");
  w.frames(2);
  EXPECT_EQ(w.store->get_int("shadow"), 0);
  // Looked up again because the earlier reference points into the scene that the reload replaced.
  EXPECT_EQ(w.at("Light").get<engine::Light>()->shadows, engine::ShadowMode::soft);
}

TEST(GarageMenu, ControlLayoutAndInputMode) {
  MenuWorld w;
  w.open();
  auto& m = w.menu();
  // Opening sets controlNumber to 1, the upper of its two values, so the first press reaches 0 and
  // the second stays there.
  m.controlDecrease();
  EXPECT_EQ(game::MenuScene::controlNumber, 0);
  m.controlDecrease();
  EXPECT_EQ(game::MenuScene::controlNumber, 0);
  m.controlIncrease();
  m.controlIncrease();
  EXPECT_EQ(game::MenuScene::controlNumber, 1);
  auto& settings = engine::DrivingSettings::of(w.rt);
  m.steeringControl();
  EXPECT_EQ(settings.input_mode(), engine::InputMode::kWheel);
  m.gyroControl();
  EXPECT_EQ(settings.input_mode(), engine::InputMode::kTilt);
  m.BtnControl();
  EXPECT_EQ(settings.input_mode(), engine::InputMode::kButtons);
}

TEST(GarageMenu, MusicPlayerStopsAtItsEndsAndKeepsItsControlsWhileStopped) {
  MenuWorld w;
  w.open();
  auto& m = w.menu();
  auto& player = *w.at("Music").get<engine::SoundSource>();
  m.ButtonFunction("previousmusic");
  EXPECT_EQ(m.musicL, 0);
  EXPECT_EQ(player.clip()->name(), "track0");
  // Four tracks give positions 0 to 3: the third press reaches 3 and the last two change nothing.
  for (int i = 0; i < 5; ++i) m.ButtonFunction("nextmusic");
  EXPECT_EQ(m.musicL, 3);
  EXPECT_EQ(player.clip()->name(), "track3");
  EXPECT_TRUE(player.is_playing());

  m.ButtonFunction("musicpuse");
  EXPECT_FALSE(player.is_playing());
  EXPECT_TRUE(w.shown("MusicStop"));
  EXPECT_FALSE(w.shown("MusicPlay"));
  m.ButtonFunction("previousmusic");
  EXPECT_EQ(player.clip()->name(), "track2");
  EXPECT_TRUE(player.is_playing()) << "a new track starts even while stopped";
  EXPECT_TRUE(w.shown("MusicStop")) << "but the controls stay as they were";
  m.ButtonFunction("musicresume");
  EXPECT_FALSE(w.shown("MusicStop"));
  EXPECT_TRUE(w.shown("MusicPlay"));
}
