/*
 * Drives the mission HUD through ButtonFunction's button names and through direct method calls,
 * then reads the effect back from the truck, the audio service, the clock and the visibility of
 * named entities. Each test opens its own MissionWorld, so it starts from reset class values and a
 * freshly loaded mission. Many effects are checked straight after the call, with no frame in
 * between. The engine's start and stop, the timed playlist and the opacity slider need frames to
 * run first, which seconds() and frames() supply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/runtime/clock.h"
#include "tests/game/city/mission_world.h"

namespace {

using testing_support::MissionWorld;

TEST(ControlButton, EngineStartReleasesTheTruckAFifthOfASecondLater) {
  MissionWorld w;
  w.open(0, 2);
  EXPECT_TRUE(w.rt.service<engine::Device>().keep_awake());
  EXPECT_FLOAT_EQ(w.rt.service<engine::Audio>().master_volume(), 1.0f);
  auto& v = *w.truck().get<engine::Vehicle>();
  w.hud().ButtonFunction("EngineStart");
  // 0.15 s is 9 frames and the next 0.1 s brings the total to 15, so a release at 0.2 s, frame 12,
  // falls between the two checks.
  w.seconds(0.15);
  EXPECT_TRUE(w.body().kinematic());
  EXPECT_TRUE(w.shown("EngineStartBtn"));
  w.seconds(0.1);
  EXPECT_FALSE(w.body().kinematic());
  EXPECT_FALSE(w.shown("EngineStartBtn"));
  EXPECT_TRUE(game::ControlButton::enginestart);
  EXPECT_FLOAT_EQ(v.max_volume, 5);

  // Stopped, the truck is held again and falls silent, and the start button
  // is back; a second start hums and drives as the first.
  const float idle = 0.3f;  // the truck builder's idle hum
  // Two rounds are needed because a stop zeroes both volumes: the second start shows that the idle
  // level comes back as 0.3 and not as the silenced value.
  for (int stop = 0; stop < 2; ++stop) {
    SCOPED_TRACE(stop);
    w.hud().ButtonFunction("EngineStop");
    // The volumes drop inside the call itself; the hold and the start button are checked after
    // 0.25 s.
    EXPECT_FLOAT_EQ(v.max_volume, 0);
    EXPECT_FLOAT_EQ(v.idle_volume, 0);
    w.seconds(0.25);
    EXPECT_TRUE(w.body().kinematic());
    EXPECT_FALSE(game::ControlButton::enginestart);
    EXPECT_TRUE(w.shown("EngineStartBtn"));
    w.hud().ButtonFunction("EngineStart");
    w.seconds(0.25);
    EXPECT_FALSE(w.body().kinematic());
    EXPECT_FALSE(w.shown("EngineStartBtn"));
    EXPECT_FLOAT_EQ(v.max_volume, 5);
    EXPECT_FLOAT_EQ(v.idle_volume, idle);
  }
}

TEST(ControlButton, MirrorButtonCyclesRightLeftBothNone) {
  MissionWorld w;
  w.open(0);
  // Pairs are {right shown, left shown}. The fifth press expects the first state again, which
  // proves that the cycle wraps after "none".
  const std::vector<std::pair<bool, bool>> cycle = {
      {true, false}, {false, true}, {true, true}, {false, false}, {true, false}};
  for (size_t press = 0; press < cycle.size(); ++press) {
    SCOPED_TRACE(press);
    w.hud().ButtonFunction("sidemirror");
    EXPECT_EQ(w.shown("RightMirror1"), cycle[press].first);
    EXPECT_EQ(w.shown("RightMirrorFrame1"), cycle[press].first);
    EXPECT_EQ(w.shown("LeftMirror1"), cycle[press].second);
    EXPECT_EQ(w.shown("LeftMirrorFrame1"), cycle[press].second);
  }
}

TEST(ControlButton, MusicPlayerStepsThroughTracksAndStopsAtTheEnds) {
  MissionWorld w;
  w.open(0);
  auto& music = w.get<engine::SoundSource>("Music");
  game::ControlButton& hud = w.hud();
  struct Step {
    const char* button;
    int track;
  };
  // The list starts at track 0, so the first previousmusic has nowhere to go and stays there; the
  // fourth nextmusic likewise stays at 3, the last of the four tracks.
  for (Step s : std::vector<Step>{{"previousmusic", 0},
                                  {"nextmusic", 1},
                                  {"nextmusic", 2},
                                  {"nextmusic", 3},
                                  {"nextmusic", 3},
                                  {"previousmusic", 2}}) {
    SCOPED_TRACE(s.button);
    hud.ButtonFunction(s.button);
    EXPECT_EQ(hud.musicL, s.track);
  }
  // The index and the playing clip must agree: the last step went from 3 back to 2.
  EXPECT_EQ(music.clip()->name(), "track2");
  hud.ButtonFunction("musicpuse");
  EXPECT_FALSE(music.is_playing());
  EXPECT_TRUE(w.shown("MusicStopped1"));
  EXPECT_FALSE(w.shown("MusicPlaying1"));
  hud.ButtonFunction("musicresume");
  EXPECT_TRUE(music.is_playing());
  EXPECT_FALSE(w.shown("MusicStopped1"));
  hud.ButtonFunction("music");
  EXPECT_TRUE(w.shown("MusicPanel1"));
  hud.ButtonFunction("music");
  EXPECT_FALSE(w.shown("MusicPanel1"));
}

TEST(ControlButton, BackgroundPlaylistChangesTrackEvery150Seconds) {
  MissionWorld w;
  w.open(0);
  auto& music = w.get<engine::SoundSource>("Music");
  // Six steps cover a wrap: step 4 expects track0 again and step 5 expects track1.
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(music.clip()->name(), "track" + std::to_string(step % 4));
    w.seconds(150);
  }
  // The timed playlist swaps the clip but leaves the HUD's own track index at 0.
  EXPECT_EQ(w.hud().musicL, 0);
}

TEST(ControlButton, PauseCrawlsAndSilencesAndResumeKeepsTheMapButtonOfParkingMissions) {
  for (int level : {4, 24}) {
    SCOPED_TRACE(level);
    MissionWorld w;
    w.open(level);
    EXPECT_TRUE(w.shown("MapBtn"));
    w.hud().Pause();
    // The literal is a float widened to double, so the clock must hold that widened value; a
    // double 0.01 would differ by more than this check tolerates.
    EXPECT_DOUBLE_EQ(w.rt.clock().time_scale(), 0.01f);
    EXPECT_FLOAT_EQ(w.rt.service<engine::Audio>().master_volume(), 0);
    EXPECT_TRUE(w.shown("PausePanel1"));
    EXPECT_FALSE(w.shown("MapBtn"));
    w.hud().resume();
    EXPECT_FLOAT_EQ(w.rt.clock().time_scale(), 1);
    EXPECT_FLOAT_EQ(w.rt.service<engine::Audio>().master_volume(), 1);
    EXPECT_FALSE(w.shown("PausePanel1"));
    // Mission 4 gets its map button back and mission 24 does not, although both showed it before
    // the pause.
    EXPECT_EQ(w.shown("MapBtn"), level < 20);
  }
}

TEST(ControlButton, InputModeCycleIgnoresMapTapsAndTheMapIgnoresIt) {
  MissionWorld w;
  w.open(0);
  auto& v = *w.truck().get<engine::Vehicle>();
  game::ControlButton& hud = w.hud();
  w.rt.service<engine::Device>().set_has_tilt_sensor(true);
  v.set_input_mode(engine::InputMode::kWheel);
  struct Tap {
    bool map;
    engine::InputMode mode;
    // Zero marks a row before the first map tap, where the minimap's position is not checked.
    float map_x;
    bool kmh;
  };
  using M = engine::InputMode;
  for (Tap t : std::vector<Tap>{{false, M::kButtons, 0, true},
                                {true, M::kButtons, -478, false},
                                {false, M::kTilt, -478, false},
                                {true, M::kTilt, -342.5f, true},
                                {false, M::kWheel, -342.5f, true},
                                {true, M::kWheel, -478, false},
                                {false, M::kButtons, -478, false}}) {
    if (t.map)
      hud.map();
    else
      hud.ButtonClick();
    EXPECT_EQ(v.input_mode(), t.mode);
    if (t.map_x != 0) {
      EXPECT_FLOAT_EQ(w.get("Minimap").local_position().x, t.map_x);
    }
    EXPECT_EQ(w.shown("Kmh"), t.kmh);
  }
}

// Every tap changes the mode: the first does not pick the mode in use again,
// and tilt is offered only on a device that can feel it.
TEST(ControlButton, EachInputModeTapChangesTheModeAndTiltNeedsASensor) {
  using M = engine::InputMode;
  struct Case {
    bool sensor;
    M from;
    std::vector<M> taps;
  };
  // Without a sensor the cycle has two modes. A truck already in tilt leaves it on the first tap
  // and does not come back to it: buttons, wheel, buttons.
  for (const Case& c : std::vector<Case>{
           {false, M::kButtons, {M::kWheel, M::kButtons, M::kWheel}},
           {true, M::kButtons, {M::kTilt, M::kWheel, M::kButtons, M::kTilt}},
           {false, M::kTilt, {M::kButtons, M::kWheel, M::kButtons}},
       }) {
    SCOPED_TRACE(std::string("sensor ") + (c.sensor ? "yes" : "no") + ", from mode " +
                 std::to_string(static_cast<int>(c.from)));
    MissionWorld w;
    w.open(0);
    w.rt.service<engine::Device>().set_has_tilt_sensor(c.sensor);
    auto& v = *w.truck().get<engine::Vehicle>();
    v.set_input_mode(c.from);
    for (M want : c.taps) {
      w.hud().ButtonClick();
      EXPECT_EQ(v.input_mode(), want);
    }
  }
}

TEST(ControlButton, DragButtonsAndOpacitySlider) {
  MissionWorld w;
  w.open(0);
  w.hud().dragup();
  EXPECT_FLOAT_EQ(w.body().drag(), 0.1f);
  w.hud().dragdown();
  EXPECT_FLOAT_EQ(w.body().drag(), 0.05f);
  auto& slider = w.get<engine::Slider>("Opacity");
  slider.set_value(0.3f);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.get<engine::Image>("PauseBtn").colour.a, 1.0f);  // not switched on yet
  w.hud().changealpha();
  w.frames(1);
  EXPECT_FLOAT_EQ(w.get<engine::Image>("PauseBtn").colour.a, 0.3f);
  // Red stays at 1, so the slider fades a button without tinting it.
  EXPECT_FLOAT_EQ(w.get<engine::Image>("MapBtn").colour.r, 1.0f);
}

}  // namespace
