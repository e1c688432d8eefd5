/*
 * Takes missions to their end and checks what finishing, failing, replaying, moving on and the
 * lock marker do to coins, panels, scenes and stored values. Each case builds its own
 * MissionWorld, opens a mission, then either puts the truck into a tagged volume or calls the hud
 * directly. The volume route plays out over seconds of game time, so the clock is advanced before
 * coins are read; after a direct complete() they are read at once. MenuScene::LevelNo is static
 * and carries the mission number between scenes, so some tests overwrite it after opening.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "game/city/level_lock.h"
#include "tests/game/city/mission_world.h"

namespace {

using game::ControlButton;
using game::MenuScene;
using testing_support::MissionWorld;

std::string scene_of(MissionWorld& w) { return w.rt.scene().name(); }

TEST(Outcome, EachMissionPaysItsRewardOnceThoughBothHudsComplete) {
  const int rewards[30] = {2000, 3500, 3800, 4000, 4500, 4700, 5100, 5350, 5600, 5800,
                           6000, 6200, 6400, 6600, 6800, 1000, 1000, 1000, 1000, 1000,
                           1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
  for (int level = 0; level < 30; ++level) {
    SCOPED_TRACE(level);
    MissionWorld w;
    w.set_coins(100);
    w.open(level);
    engine::Entity& finish = w.volume("complete");
    w.enter(finish);
    w.seconds(1);
    w.enter(finish);  // entered again while the first finish runs
    // A finish pays about 3.5 s after entry. If the second entry paid too, it would do so at about
    // 4.5 s, which the 1 + 4 seconds run here would still catch.
    w.seconds(4);
    EXPECT_EQ(w.coins(), 100 + rewards[level]);
    for (const char* label : {"LevelCoins1", "LevelCoins2"})
      EXPECT_EQ(w.get<engine::Label>(label).text, std::to_string(rewards[level]));
    EXPECT_EQ(w.get<engine::Label>("TotalCoins2").text, std::to_string(100 + rewards[level]));
    EXPECT_TRUE(w.shown("CompletePanel"));
    EXPECT_FALSE(w.shown("MapBtn"));
    EXPECT_FALSE(w.shown("DriveCanvas"));
    EXPECT_FALSE(w.get<engine::SoundSource>("Music").is_playing());
    EXPECT_FLOAT_EQ(w.truck().get<engine::Vehicle>()->max_volume, 0);
  }
}

TEST(Outcome, ARewardNearTheLargestCountStopsThereInsteadOfWrapping) {
  MissionWorld w;
  w.set_coins(INT_MAX - 500);
  // Mission 14 pays 6800, far more than the 500 left below INT_MAX, so a plain addition would
  // overflow.
  w.open(14);
  w.hud().complete();
  EXPECT_EQ(w.coins(), INT_MAX);
}

TEST(Outcome, AMissionNumberOutsideTheListPaysNothingButShowsTheTotal) {
  MissionWorld w;
  w.set_coins(700);
  w.open(0);
  // The dash is a sentinel: if it is still there after complete(), the reward label was not
  // written at all, as opposed to being written with 0.
  w.get<engine::Label>("LevelCoins1").text = "-";
  // Set only after mission 0 has been laid out, so that the hud alone meets the number; the reward
  // list ends at index 29.
  MenuScene::LevelNo = 30;
  w.hud().complete();
  EXPECT_EQ(w.coins(), 700);
  EXPECT_EQ(w.get<engine::Label>("LevelCoins1").text, "-");
  EXPECT_EQ(w.get<engine::Label>("TotalCoins1").text, "700");
}

TEST(Outcome, AFailureKeepsTheControlsAndAFinishAfterItStillPays) {
  MissionWorld w;
  w.open(3);
  w.enter(w.volume("fail"));
  EXPECT_TRUE(w.shown("FailPanel"));
  EXPECT_FALSE(w.shown("MapBtn"));
  EXPECT_TRUE(w.shown("ControlButtons"));
  EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 1);
  w.enter(w.volume("complete"));
  w.seconds(4);
  EXPECT_EQ(w.coins(), 4000);
}

TEST(Outcome, ReplayNextAndHomeLoadTheirScenes) {
  struct Case {
    int level;
    const char* button;
    std::string scene;
    int level_after;
  };
  for (const Case& c : std::vector<Case>{{5, "restart", "city", 5},
                                         {5, "next", "city", 6},
                                         {27, "next", "city", 28},
                                         {28, "next", "Menu", 29},
                                         {29, "next", "Menu", 30},
                                         {12, "Home", "Menu", 12}}) {
    SCOPED_TRACE(std::string(c.button) + " after " + std::to_string(c.level));
    MissionWorld w;
    w.open(c.level);
    w.hud().complete();
    std::string b = c.button;
    if (b == "restart") w.hud().restart();
    if (b == "Home") w.hud().Home();
    if (b == "next") {
      w.hud().next();
      EXPECT_TRUE(w.shown("LoadingPanel"));
      EXPECT_FALSE(w.shown("CompletePanel"));
      // The load comes about 4 s after next(): at 3.9 s the old mission number and scene must
      // still stand, at 4.1 s both have changed.
      w.seconds(3.9);
      EXPECT_EQ(MenuScene::LevelNo, c.level);
      EXPECT_EQ(scene_of(w), "city");
      w.seconds(0.2);
    } else {
      w.frames(1);
    }
    EXPECT_EQ(scene_of(w), c.scene);
    EXPECT_EQ(MenuScene::LevelNo, c.level_after);
    EXPECT_EQ(ControlButton::main, b == "Home");
    EXPECT_FLOAT_EQ(w.rt.service<engine::Audio>().master_volume(), 1);
  }
}

TEST(Outcome, ReplayingAFinishedMissionPaysAgain) {
  MissionWorld w;
  w.open(1);
  w.hud().complete();
  w.hud().restart();
  // Lets the reloaded city scene come up before it is finished again; mission 1 then pays 3500
  // twice, giving 7000.
  w.frames(2);
  w.hud().complete();
  EXPECT_EQ(w.coins(), 7000);
}

TEST(LevelLock, MarksTheNextMissionEachTimeItIsShownWithinTheMissions) {
  for (int level : {-1, 0, 13, 29, 30}) {
    SCOPED_TRACE(level);
    MissionWorld w;
    w.open(0);
    MenuScene::LevelNo = level;
    engine::Entity& marker = w.rt.scene().create("LevelLock");
    marker.add<game::LevelLock>();
    w.frames(1);
    bool within = level >= 0 && level <= 29;
    // The range covers both refused edges: mission -1 would write l0 and mission 30 would write
    // l31. Mission 13 must set l14 and leave the others at 0.
    for (int k = 0; k <= 31; ++k)
      EXPECT_EQ(w.store->get_int("l" + std::to_string(k)), within && k == level + 1 ? 1 : 0) << k;
    // Shown again, it writes again.
    w.store->set_int("l" + std::to_string(level + 1), 0);
    marker.set_shown(false);
    marker.set_shown(true);
    EXPECT_EQ(w.store->get_int("l" + std::to_string(level + 1)), within ? 1 : 0);
  }
}

}  // namespace
