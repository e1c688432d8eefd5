#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/runtime/clock.h"
#include "tests/game/city/mission_world.h"

namespace {

using game::ControlButton;
using game::fuelbar;
using testing_support::MissionWorld;

float master(MissionWorld& w) { return w.rt.service<engine::Audio>().master_volume(); }

TEST(Fuel, BurnsAThousandthAFrameEvenPausedAndWithTheEngineOff) {
  MissionWorld w;
  w.open(0);
  float before = fuelbar::health;
  w.frames(100);
  EXPECT_NEAR(before - fuelbar::health, 0.1f, 1e-3f);
  w.hud().Pause();
  before = fuelbar::health;
  w.frames(100);
  EXPECT_NEAR(before - fuelbar::health, 0.1f, 1e-3f);
}

TEST(Fuel, TheFivePercentMarkMutesHoldsAndReopensThePanelUntilARefill) {
  MissionWorld w;
  w.open(0);
  fuelbar::health = 5.0005f;
  w.frames(3);
  EXPECT_TRUE(w.shown("FuelPanel"));
  EXPECT_FLOAT_EQ(master(w), 0);
  EXPECT_FLOAT_EQ(w.body().drag(), 2);
  float low = fuelbar::health;
  w.frames(10);
  EXPECT_FLOAT_EQ(fuelbar::health, low);  // no further burn while low

  // Closing without a refill is undone on the next frame.
  w.hud().cancel();
  EXPECT_FALSE(w.shown("FuelPanel"));
  w.frames(1);
  EXPECT_TRUE(w.shown("FuelPanel"));
  EXPECT_FLOAT_EQ(master(w), 0);

  w.hud().fuelpnlbtn1();
  // The first frame of the refill still reads the low level: closed and reopened.
  w.frames(1);
  EXPECT_TRUE(w.shown("FuelPanel"));
  w.frames(1);
  EXPECT_FALSE(w.shown("FuelPanel"));
  EXPECT_FLOAT_EQ(w.body().drag(), 0.05f);
  // A unit a frame up to full, then the sound comes back.
  w.frames(88);
  EXPECT_TRUE(ControlButton::fuelfull);
  w.frames(10);
  EXPECT_FALSE(ControlButton::fuelfull);
  EXPECT_GE(fuelbar::health, 100.0f);
  EXPECT_FLOAT_EQ(master(w), 1);
}

TEST(Fuel, BuyingATankNeedsFiveHundredCoins) {
  struct Case {
    int coins, after;
    bool fills;
  };
  for (Case c : {Case{499, 499, false}, Case{500, 0, true}, Case{2600, 2100, true}}) {
    SCOPED_TRACE(c.coins);
    MissionWorld w;
    w.set_coins(c.coins);
    w.open(0);
    w.hud().fuel();
    w.hud().fuelpnlbtn();
    EXPECT_EQ(w.coins(), c.after);
    EXPECT_EQ(ControlButton::fuelfull, c.fills);
    EXPECT_EQ(w.get<engine::Label>("FuelCoins").text, std::to_string(c.after));
    w.frames(1);
    EXPECT_EQ(w.shown("FuelPanel"), !c.fills);
  }
}

TEST(Fuel, PanelGaugeRunsUpAndKeepsItsLevelAcrossMissions) {
  MissionWorld w;
  w.open(0);
  // The panel gauge alone: the HUD gauge would close the panel at the refill's start.
  w.get("FuelGauge").set_shown(false);
  w.hud().fuel();
  w.frames(1);
  EXPECT_FLOAT_EQ(w.get<engine::Image>("FuelPanelGauge").fill(), 0);
  ControlButton::fuelfull = true;
  w.frames(1);
  EXPECT_NEAR(fuelbar::Gethealth, 0.4f, 1e-5f);
  EXPECT_TRUE(w.log().contains("kkkk0.0"));
  w.frames(5);
  EXPECT_GE(fuelbar::Gethealth, 1.0f);
  float kept = fuelbar::Gethealth;

  // The next mission: the gauge starts full and shuts its panel at once.
  ControlButton::fuelfull = false;
  w.open(1);
  w.get("FuelGauge").set_shown(false);
  EXPECT_FLOAT_EQ(fuelbar::Gethealth, kept);
  w.hud().fuel();
  EXPECT_TRUE(w.shown("FuelPanel"));
  w.frames(1);
  EXPECT_FLOAT_EQ(w.get<engine::Image>("FuelPanelGauge").fill(), 1);
  EXPECT_FALSE(w.shown("FuelPanel"));
}

TEST(Fuel, ARefillUnderWayAtASceneChangeEndsAtOnceInTheNextMission) {
  MissionWorld w;
  w.open(0);
  fuelbar::health = 40;
  ControlButton::fuelfull = true;
  w.frames(1);
  w.open(3);
  EXPECT_FALSE(ControlButton::fuelfull);
  EXPECT_NEAR(fuelbar::health, 100.0f, 0.01f);
}

}  // namespace
