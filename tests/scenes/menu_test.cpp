#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/render/pictures/picture_book.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menu/menu_scene.h"
#include "game/menu/profile.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

constexpr int kSecond = SemiWorld::kPerSecond;

// The real garage menu, with stand-ins for the scenes it leads to that this
// build may not have yet.
struct MenuWorld : SemiWorld {
  MenuWorld() {
    for (const char* name : {"city", "trafficmode1"}) {
      bool have = false;
      for (const auto& s : rt.scene_list()) have = have || s.name == name;
      if (!have) rt.add_scene({name, [](engine::Scene& sc) { sc.create("Arrived"); }});
    }
  }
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
    if (auto* img = e->get<engine::Image>(); img && !img->picture.empty()) {
      EXPECT_TRUE(engine::PictureBook::has(img->picture)) << e->name() << ": " << img->picture;
    }
    if (auto* b = e->get<engine::Button>()) {
      EXPECT_GT(b->click_count(), 0u) << e->name();
    }
  }
  EXPECT_TRUE(w.log().lines().empty() || !w.log().contains("fault")) << w.log().lines().back();
}

TEST(GarageScene, AFirstLaunchShowsTheNoticeOverTheGarageAndTheIntroAfterIt) {
  MenuWorld w;
  w.open_menu();
  std::vector<int> shown;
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
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  w.open_menu();
  w.tap("PlayButton");
  w.tap("SelectTruckButton");
  w.tap("CareerModeButton");
  EXPECT_TRUE(w.shown("LevelPanel"));
  w.tap("Mission15");
  EXPECT_EQ(game::MenuScene::LevelNo, 14);
  EXPECT_TRUE(w.shown("JobListPanel"));
  EXPECT_EQ(w.text("JobListReward"), "6800");
  EXPECT_EQ(w.text("JobListMissionTitle"), "MISSION 15");
  w.tap("AcceptJobButton");
  EXPECT_TRUE(w.shown("JobPanel"));
  EXPECT_EQ(w.text("BriefingReward"), "6800");
  w.tap("StartJobButton");
  EXPECT_TRUE(w.shown("MissionLoading"));
  w.seconds(5.9);
  EXPECT_EQ(w.scene(), "Menu");
  w.seconds(0.2);
  EXPECT_EQ(w.scene(), "city");
}

TEST(GarageScene, TrafficModeTurnsUprightAndLoadsItsSceneFourSecondsAfterAChoice) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  w.open_menu();
  auto& device = w.rt.service<engine::Device>();
  w.tap("PlayButton");
  w.tap("SelectTruckButton");
  w.tap("TrafficModeButton");
  w.frames(1);  // the list turns upright a frame after it opens
  EXPECT_EQ(device.orientation(), engine::Orientation::portrait);
  EXPECT_FALSE(w.shown("ModePanel"));
  // Upright, the whole list is on the screen and each level takes its tap.
  for (int i = 1; i <= 10; ++i) {
    std::string name = "TrafficLevel" + std::to_string(i);
    EXPECT_EQ(w.hit(name), &w.get(name)) << name;
  }
  w.tap("TrafficBackButton");
  EXPECT_EQ(device.orientation(), engine::Orientation::landscape_left);
  w.tap("TrafficModeButton");
  w.tap("TrafficLevel7");
  EXPECT_TRUE(w.shown("TrafficLoading"));
  w.seconds(3.9);
  EXPECT_EQ(w.scene(), "Menu");
  w.seconds(0.2);
  EXPECT_EQ(w.scene(), "trafficmode1");
  EXPECT_EQ(game::MenuScene::trafiiclevel, 6);
}

TEST(GarageScene, StorePurchaseShowsInTheCoinBarAndOwnsThePaintSlot) {
  MenuWorld w;
  w.store->set_int("privacy", 1);
  w.store->set_int("startscene", 1);
  w.store->set_int("coins", 55000);
  w.open_menu();
  w.tap("PlayButton");
  w.tap("StoreRightButton");
  w.tap("StoreRightButton");  // truck 3
  EXPECT_EQ(w.text("TruckPriceLabel"), "55000");
  w.tap("BuyTruckButton");
  EXPECT_EQ(w.text("TotalCoins"), "0");
  EXPECT_EQ(w.store->get_int("car2"), 1);
  EXPECT_TRUE(w.shown("SelectTruckButton"));
  w.tap("PaintShopButton");
  EXPECT_FALSE(w.shown("StoreContent"));
  EXPECT_TRUE(w.shown("PaintCam"));
  w.tap("PaintSlot3");
  EXPECT_TRUE(w.shown("SelectPaintButton")) << "slot 3 came with truck 3";
  EXPECT_EQ(w.store->get_int("Paint"), 3);
  w.tap("PaintCloseButton");
  EXPECT_TRUE(w.shown("StoreContent"));
  EXPECT_FALSE(w.shown("PaintCam"));
}
