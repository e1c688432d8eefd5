/*
 * Drives the garage menu headless, tapping elements by name as a player would, and checks what
 * shows, what the save holds and which scene loads. Every world starts on a fresh save, so a test
 * writes the keys it needs first, then calls open_menu, then taps; those keys decide whether the
 * notice appears and which levels are open. Choices are also read from class-wide values such as
 * LevelNo, which are reset with each world. Time is counted in frames, 60 to a second, so the
 * loading delays are checked just before and just after they end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/render/pictures/picture_book.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/menu_scene.h"
#include "game/menu/profile.h"
#include "scenes/build/sounds/sound_bank.h"
#include "scenes/build/street_textures.h"
#include "scenes/build/traffic_level_list.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

constexpr int kSecond = SemiWorld::kPerSecond;

// The real garage menu, with stand-ins for the scenes it leads to that this
// build may not have yet.
struct MenuWorld : SemiWorld {
  // The scene list is searched first, so a real scene is kept and no name is added twice. The
  // tests that arrive here compare only the scene's name, so a scene with one entity is enough.
  MenuWorld() {
    for (const char* name : {"city", "trafficmode1"}) {
      bool have = false;
      for (const auto& s : rt.scene_list()) have = have || s.name == name;
      if (!have) rt.add_scene({name, [](engine::Scene& sc) { sc.create("Arrived"); }});
    }
  }
  // Save keys must be set before this call: its single frame lets the scene's scripts start from
  // them.
  void open_menu() {
    open("Menu");
    frames(1);
  }
  game::MenuScene& menu() { return get<game::MenuScene>("MenuScene"); }
};

}  // namespace

TEST(GarageScene, EveryFieldIsFilledAndEveryPictureAndTrackExists) {
  MenuWorld w;
  w.open_menu();
  auto& m = w.menu();
  EXPECT_EQ(m.Panels.count(), 13);
  EXPECT_EQ(m.cams.count(), 2);
  // Forty matches the 30 missions and 10 traffic levels that share one index range in closedmark.
  EXPECT_EQ(m.levellock.count(), 40);
  EXPECT_EQ(m.selectimg.count(), 40);
  EXPECT_EQ(m.bg.count(), 4);
  EXPECT_EQ(m.qualitytext.count(), 4);
  EXPECT_EQ(m.shadowtext.count(), 3);
  EXPECT_EQ(m.cameralines.count(), 3);
  EXPECT_GE(m.audios.count(), 4);
  auto& clips = w.rt.service<engine::Audio>().clips();
  for (const auto& track : m.audios) EXPECT_TRUE(clips.has(track)) << track;
  for (auto* r : {&m.Startscene, &m.MainCam, &m.SkipBtn, &m.storescene, &m.Menuscene, &m.coinbar})
    EXPECT_TRUE(r->alive());
  EXPECT_TRUE(m.TotalCoins && m.light && m.musicplay && m.musicstopbtn && m.musicplaybtn);
  auto& profile = w.get<game::Profile>("Profile");
  EXPECT_GE(profile.Picture.count(), 8);
  for (const auto& p : profile.Picture) EXPECT_TRUE(engine::PictureBook::has(p)) << p;
  for (const auto& e : w.rt.scene().entities()) {
    // An image may name no picture at all; only a name that is set has to exist.
    if (auto* img = e->get<engine::Image>(); img && !img->picture.empty()) {
      EXPECT_TRUE(engine::PictureBook::has(img->picture)) << e->name() << ": " << img->picture;
    }
    if (auto* b = e->get<engine::Button>()) {
      // A button without a click handler would take the tap and do nothing.
      EXPECT_GT(b->click_count(), 0u) << e->name();
    }
  }
  // The message is evaluated only on failure, which needs a logged line with "fault", so back()
  // never meets an empty log.
  EXPECT_TRUE(w.log().lines().empty() || !w.log().contains("fault")) << w.log().lines().back();
}

TEST(GarageScene, AFirstLaunchShowsTheNoticeOverTheGarageAndTheIntroAfterIt) {
  MenuWorld w;
  w.open_menu();
  std::vector<int> shown;
  // Collecting the indices, rather than testing panel 12 alone, also fails when a second panel is
  // left open beneath the notice.
  for (int i = 0; i < 13; ++i)
    if (w.menu().Panels[i]->shown()) shown.push_back(i);
  EXPECT_EQ(shown, std::vector<int>{12});
  EXPECT_EQ(w.hit("AcceptButton")->name(), "AcceptButton");
  EXPECT_NE(w.hit("PlayButton"), &w.get("PlayButton")) << "the menu is not up yet";
  w.tap("AcceptButton");
  w.seconds(3.2);
  EXPECT_TRUE(w.shown("SkipBtn"));
  w.tap("SkipBtn");
  EXPECT_TRUE(w.shown("ProfilePanel"));
  EXPECT_TRUE(w.shown("coinbar"));
}

TEST(GarageScene, AMissionGoesFromItsButtonThroughTheJobPanelsToTheCity) {
  MenuWorld w;
  // With both keys at 1 the notice and the intro are passed over, so PlayButton can be tapped at
  // once.
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  w.store->set_int("l14", 1);  // mission 15 opens after mission 14
  w.open_menu();
  w.tap("PlayButton");
  w.tap("SelectTruckButton");
  w.tap("CareerModeButton");
  EXPECT_TRUE(w.shown("LevelPanel"));
  w.tap("Mission15");
  // Tile names count from 1 and LevelNo from 0, so Mission15 gives 14.
  EXPECT_EQ(game::MenuScene::LevelNo, 14);
  EXPECT_TRUE(w.shown("JobListPanel"));
  EXPECT_EQ(w.text("JobListReward"), "6800");
  EXPECT_EQ(w.text("JobListMissionTitle"), "MISSION 15");
  w.tap("AcceptJobButton");
  EXPECT_TRUE(w.shown("JobPanel"));
  EXPECT_EQ(w.text("BriefingReward"), "6800");
  w.tap("StartJobButton");
  EXPECT_TRUE(w.shown("MissionLoading"));
  // Brackets a six second wait: 5.9 s is 354 frames after the click, still in the menu, and 0.2 s
  // more makes 366, past the 360 at which the city is due.
  w.seconds(5.9);
  EXPECT_EQ(w.scene(), "Menu");
  w.seconds(0.2);
  EXPECT_EQ(w.scene(), "city");
}

TEST(GarageScene, TrafficModeTurnsUprightAndLoadsItsSceneFourSecondsAfterAChoice) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  w.store->set_int("l2d6", 1);  // level 7 opens after level 6
  w.open_menu();
  auto& device = w.rt.service<engine::Device>();
  w.tap("PlayButton");
  w.tap("SelectTruckButton");
  w.tap("TrafficModeButton");
  w.frames(1);  // the list turns upright a frame after it opens
  EXPECT_EQ(device.orientation(), engine::Orientation::portrait);
  EXPECT_FALSE(w.shown("ModePanel"));
  // Upright, the whole list is on the screen and each level takes its tap;
  // each shows its name and its cars as the level data has them.
  const scenes::TrafficLevelList& levels = scenes::TrafficLevelList::game();
  for (int i = 1; i <= 10; ++i) {
    std::string name = "TrafficLevel" + std::to_string(i);
    // The hit must be the tile itself, so neither its own labels nor a neighbour may take the tap
    // at its middle.
    EXPECT_EQ(w.hit(name), &w.get(name)) << name;
    const auto& level = levels.levels.at(static_cast<size_t>(i - 1));
    EXPECT_EQ(w.get(name).find_child("Name")->get<engine::Label>()->text,
              scenes::TrafficLevelList::title(level.name));
    // The plural follows the turn count alone: 1 gives "1 TURN", 2 gives "2 TURNS".
    EXPECT_EQ(w.get(name).find_child("Info")->get<engine::Label>()->text,
              std::to_string(level.cars) + " CARS, " + std::to_string(level.turns) +
                  (level.turns == 1 ? " TURN" : " TURNS"));
  }
  w.tap("TrafficBackButton");
  EXPECT_EQ(device.orientation(), engine::Orientation::landscape_left);
  w.tap("TrafficModeButton");
  w.tap("TrafficLevel7");
  EXPECT_TRUE(w.shown("TrafficLoading"));
  // The same bracket around four seconds: 234 frames is too early, 246 is past the 240 due.
  w.seconds(3.9);
  EXPECT_EQ(w.scene(), "Menu");
  w.seconds(0.2);
  EXPECT_EQ(w.scene(), "trafficmode1");
  // Zero-based like LevelNo, and class-wide, so it can still be read after the menu scene is gone.
  EXPECT_EQ(game::MenuScene::trafiiclevel, 6);
}

TEST(GarageScene, StorePurchaseAsksFirstShowsInTheCoinBarAndLeavesThePaintSlotForSale) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  // Exactly the price of truck 3, so the purchase must succeed at the limit and leave 0.
  w.store->set_int("coins", 55000);
  w.open_menu();
  w.tap("PlayButton");
  w.tap("StoreRightButton");
  w.tap("StoreRightButton");  // truck 3
  EXPECT_EQ(w.text("TruckPriceLabel"), "55000");
  w.tap("BuyTruckButton");
  EXPECT_TRUE(w.shown("TruckConfirm")) << "55000 coins ask first";
  // Opening the question must not take the coins; only the Yes button does. The truck's key is
  // zero-based, so truck 3 is car2.
  EXPECT_EQ(w.store->get_int("coins"), 55000);
  w.tap("TruckConfirmNo");
  EXPECT_FALSE(w.shown("TruckConfirm"));
  EXPECT_EQ(w.store->get_int("car2"), 0);
  w.tap("BuyTruckButton");
  w.tap("TruckConfirmYes");
  EXPECT_FALSE(w.shown("TruckConfirm"));
  EXPECT_EQ(w.text("TotalCoins"), "0");
  EXPECT_EQ(w.store->get_int("car2"), 1);
  EXPECT_TRUE(w.shown("SelectTruckButton"));
  w.tap("PaintShopButton");
  EXPECT_FALSE(w.shown("StoreContent"));
  EXPECT_TRUE(w.shown("PaintCam"));
  w.tap("PaintSlot3");
  EXPECT_TRUE(w.shown("BuyPaint3")) << "truck 3 does not own paint slot 3";
  EXPECT_EQ(w.store->get_int("Paint"), 1);
  w.tap("PaintCloseButton");
  EXPECT_TRUE(w.shown("StoreContent"));
  EXPECT_FALSE(w.shown("PaintCam"));
}

// Missions and traffic levels open in order: the first from the start, each
// next one when the one before is done; what a save has done stays open.
TEST(GarageScene, MissionsAndTrafficLevelsOpenInOrder) {
  // A level is open if it is the first, is done itself, or follows a done one. With only l29
  // saved, that opens 1, 29 and 30, while 2 to 28 stay shut.
  struct Case {
    const char* save;
    std::vector<std::string> done;    // keys at 1
    std::set<int> missions, traffic;  // open, 1-based
  };
  std::set<int> first_thirteen, first_four;
  for (int k = 1; k <= 13; ++k) first_thirteen.insert(k);
  for (int k = 1; k <= 4; ++k) first_four.insert(k);
  const Case cases[] = {
      {"fresh", {}, {1}, {1}},
      {"after mission 1", {"l1"}, {1, 2}, {1}},
      {"after mission 29", {"l29"}, {1, 29, 30}, {1}},
      {"missions done",
       {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10", "l11", "l12", "l2d1", "l2d2",
        "l2d3"},
       first_thirteen,
       first_four},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    MenuWorld w;
    w.store->set_int("privacy", 1);
    w.store->set_int("startscene", 1);
    for (const auto& key : c.done) w.store->set_int(key, 1);
    w.open_menu();
    auto& m = w.menu();
    // Missions take closedmark 0 to 29. The lists are not open yet, so shown_self reads each
    // mark's own flag instead of whether it is visible on screen.
    for (int k = 1; k <= 30; ++k)
      EXPECT_EQ(m.closedmark[k - 1]->shown_self(), !c.missions.count(k)) << "mission " << k;
    // Traffic levels follow the missions: level 1 is at index 30, level 10 at 39.
    for (int k = 1; k <= 10; ++k)
      EXPECT_EQ(m.closedmark[29 + k]->shown_self(), !c.traffic.count(k)) << "traffic " << k;

    // A locked tile says which to finish first and goes nowhere; an open one goes on.
    w.tap("PlayButton");
    w.tap("SelectTruckButton");
    w.tap("CareerModeButton");
    // Finds the lowest locked mission. Mission 1 is open in every case, so the search starts at 2;
    // the last case opens 1 to 13, which gives 14 and the message "Finish mission 13 first."
    int locked = 2;
    while (c.missions.count(locked)) ++locked;
    w.tap("Mission" + std::to_string(locked));
    EXPECT_TRUE(w.shown("LockedMessage"));
    EXPECT_EQ(m.lockedText->text, "Finish mission " + std::to_string(locked - 1) + " first.");
    EXPECT_FALSE(w.shown("JobListPanel"));
    w.tap("LockedOk");
    EXPECT_FALSE(w.shown("LockedMessage"));
    // The set is sorted, so rbegin is the highest open mission: 30 in the l29 case, hence LevelNo
    // 29.
    w.tap("Mission" + std::to_string(*c.missions.rbegin()));
    EXPECT_TRUE(w.shown("JobListPanel"));
    EXPECT_EQ(game::MenuScene::LevelNo, *c.missions.rbegin() - 1);
  }
}

TEST(GarageScene, TheCitysEffectSoundsAreMadeOffTheFrameWhileTheMenuPlays) {
  MenuWorld w;
  auto& clips = w.rt.service<engine::Audio>().clips();
  // Must run before the menu opens, or it could not show that opening it is what starts the work.
  for (const auto& name : scenes::SoundBank::effect_names()) EXPECT_FALSE(clips.made(name)) << name;
  w.open_menu();
  // Both waits are needed before the checks below, since sounds and street textures are made in
  // separate background queues.
  clips.wait_for_background();
  scenes::StreetTextures::wait_for_background();
  for (const auto& name : scenes::SoundBank::effect_names()) EXPECT_TRUE(clips.made(name)) << name;
  EXPECT_EQ(scenes::StreetTextures::queued(), 0u);
}
