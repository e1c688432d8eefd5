/*
 * Exercises the sound service and its sources: volume, muting, pausing, looping, one-shots,
 * groups, and clips made on a worker thread. Most tests use no device: stepping the world's frames
 * moves sound time on, and rendering the voices into a buffer shows what would be heard. One test
 * opens a real SDL device, where the device's own callback pulls the sound and the test has to
 * wait in real time.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/audio/sdl_mixer.h"
#include "engine/audio/sound_source.h"
#include "tests/support/test_world.h"

using engine::Audio;
using engine::SoundSource;
using testing_support::TestWorld;

namespace {

// A world with the sound service and one truck whose horn source sits on a
// child, so hiding the truck hides the source through its parent.
struct SoundWorld {
  // Declared before the audio reference, because members are initialised in order and install()
  // needs the runtime inside this world.
  TestWorld w;
  Audio& audio = Audio::install(w.rt);
  engine::Entity* truck = nullptr;
  SoundSource* horn = nullptr;
  SoundSource* radio = nullptr;

  SoundWorld() {
    w.load([&](engine::Scene& sc) {
      truck = &sc.create("truck");
      horn = &sc.create("horn", truck).add<SoundSource>();
      radio = &sc.create("radio").add<SoundSource>();
    });
    horn->set_clip("horn");
    radio->set_clip("engine_hum");
    radio->set_loop(true);
  }
  // Loudest sample in the next 2048 stereo frames, about 46 ms at 44100 Hz. Rendering uses the
  // sound up: each call moves the voices on, so two calls hear different stretches.
  float peak() {
    std::vector<float> out(2 * 2048);
    audio.voices().render(out.data(), 2048, 44100);
    float p = 0;
    for (float v : out) p = std::max(p, std::fabs(v));
    return p;
  }
  // Rounded, not cut off, so a quotient that lands just under a whole number does not lose a
  // frame; 1.5 s is 90 frames.
  void seconds(double s) { w.frames(static_cast<int>(std::lround(s / TestWorld::kFrame))); }
};

}  // namespace

TEST(Audio, MasterVolumeZeroSilencesTheMixAndIsKeptInRange) {
  SoundWorld s;
  s.horn->play();
  s.radio->play();
  EXPECT_GT(s.peak(), 0.05f);
  s.audio.set_master_volume(0);
  EXPECT_EQ(s.peak(), 0.0f) << "nothing at all is heard at master volume 0";
  EXPECT_TRUE(s.horn->is_playing()) << "silenced, not stopped: the sounds go on underneath";
  s.audio.set_master_volume(1);
  EXPECT_GT(s.peak(), 0.05f);

  struct Case {
    float in, kept;
  };
  // NaN fails every ordered comparison and can slip through a plain clamp, so it has a row of its
  // own and must end as 0.
  for (Case c : {Case{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}}) {
    s.audio.set_master_volume(c.in);
    EXPECT_EQ(s.audio.master_volume(), c.kept) << c.in;
    s.radio->set_volume(c.in);
    EXPECT_EQ(s.radio->volume(), c.kept) << c.in;
  }
}

TEST(Audio, VolumeAndMuteScaleTheSourceButTimeRunsOn) {
  SoundWorld s;
  s.radio->play();
  float full = s.peak();
  s.radio->set_volume(0.5f);
  // The two peaks come from different parts of the hum, so half volume is matched only to within
  // 15 percent of the full peak.
  EXPECT_NEAR(s.peak(), full * 0.5f, full * 0.15f);
  s.radio->set_muted(true);
  double before = s.radio->time();
  // This render is also what moves the time on: it pulls 2048 frames that are mixed as silence.
  EXPECT_EQ(s.peak(), 0.0f);
  EXPECT_GT(s.radio->time(), before) << "a muted sound keeps its place";
  s.radio->set_muted(false);
  EXPECT_GT(s.peak(), 0.0f);
}

TEST(Audio, OneShotsLayOverTheClipAndEndAfterTheirLength) {
  // The beep lasts 0.15 s: 9 frames at 1/60 s, half as long at double pitch.
  struct Case {
    float pitch;
    int frames_still_playing, frames_ended;
  };
  // The counts stand on either side of the end. At double pitch the beep lasts 4.5 frames, so 4
  // and 5 will do; at normal pitch it ends right on frame 9, which is left out because rounding
  // could tip it either way.
  for (Case c : {Case{1.0f, 8, 10}, Case{2.0f, 4, 5}}) {
    SoundWorld s;
    s.radio->play();
    s.radio->set_pitch(c.pitch);
    s.radio->play_once("beep");
    EXPECT_EQ(s.radio->clip()->name(), "engine_hum") << "a one-shot does not replace the clip";
    s.w.frames(c.frames_still_playing);
    EXPECT_TRUE(s.audio.is_playing("beep")) << c.pitch;
    EXPECT_EQ(s.radio->one_shots_playing(), 1);
    s.w.frames(c.frames_ended - c.frames_still_playing);
    EXPECT_FALSE(s.audio.is_playing("beep")) << c.pitch;
    EXPECT_EQ(s.radio->one_shots_playing(), 0);
    EXPECT_TRUE(s.radio->is_playing()) << "the looping clip plays on";
  }
}

TEST(Audio, ClipsEndOrLoopAndPlayRestartsFromTheTop) {
  SoundWorld s;
  s.horn->play();
  s.radio->play();
  s.seconds(1.5);
  EXPECT_FALSE(s.horn->is_playing()) << "the 1.1 s horn has ended";
  EXPECT_TRUE(s.radio->is_playing());
  EXPECT_NEAR(s.radio->time(), 0.5, 0.02) << "the one-second hum went round once";
  // The hum is still playing at 0.5 s, so this checks that play() goes back to the start and does
  // not simply carry on.
  s.radio->play();
  EXPECT_EQ(s.radio->time(), 0.0);
  s.radio->pause();
  s.seconds(0.5);
  EXPECT_FALSE(s.radio->is_playing());
  EXPECT_TRUE(s.radio->is_paused());
  // It was paused at 0 and half a second has passed, so any drift while paused would show here.
  EXPECT_EQ(s.radio->time(), 0.0);
  s.radio->resume();
  EXPECT_TRUE(s.radio->is_playing());
  // Set while the source is playing, so the old sound has to stop and the new clip must not start
  // by itself.
  s.radio->set_clip("horn");
  EXPECT_FALSE(s.radio->is_playing()) << "a new clip waits for play()";
  s.radio->stop();
  EXPECT_TRUE(s.audio.playing().empty());
}

TEST(Audio, SourcesStopWithTheirEntityAndPlayWhenShownIfAsked) {
  SoundWorld s;
  s.horn->play();
  s.horn->play_once("coin");
  s.truck->set_shown(false);
  EXPECT_FALSE(s.horn->is_playing());
  EXPECT_TRUE(s.audio.playing().empty()) << "the one-shot stopped too";
  s.horn->play();
  EXPECT_FALSE(s.horn->is_playing()) << "a hidden source does not play";
  EXPECT_TRUE(s.w.log().contains("sound not played: 'horn' is hidden"));

  // Showing the truck now starts the horn without another play(), even though the last request was
  // refused while it was hidden.
  s.horn->play_when_shown = true;
  s.truck->set_shown(true);
  EXPECT_TRUE(s.horn->is_playing());
  ASSERT_EQ(s.audio.sources().size(), 2u);

  // The horn's entity is a child of the truck and goes with it. The frame stepped next lets the
  // removal finish before the sources are counted.
  s.truck->destroy();
  s.w.frames(1);
  EXPECT_TRUE(s.audio.playing().empty());
  EXPECT_EQ(s.audio.sources().size(), 1u);
  EXPECT_EQ(s.audio.sources()[0], s.radio);
}

TEST(Audio, PausingTheAppHoldsEverySoundWhereItIs) {
  SoundWorld s;
  s.radio->play();
  s.seconds(0.25);
  s.audio.set_paused(true);
  // Read after pausing, so the half second that follows must leave it exactly equal, with no
  // tolerance.
  double at = s.radio->time();
  s.seconds(0.5);
  EXPECT_EQ(s.radio->time(), at);
  s.audio.set_paused(false);
  s.seconds(0.25);
  EXPECT_NEAR(s.radio->time(), at + 0.25, 0.02);
}

TEST(Audio, UnknownClipIsAFaultAndMissingServiceIsReported) {
  SoundWorld s;
  EXPECT_THROW(s.horn->play_once("no_such_clip"), engine::MissingReference);
  // Audio::install is never called on this one, so play() finds no service, while stop() has to
  // work without it.
  engine::Runtime bare;  // no services at all
  SoundSource* src = nullptr;
  bare.add_scene({"bare", [&](engine::Scene& sc) { src = &sc.create("x").add<SoundSource>(); }});
  bare.load_scene(0);
  EXPECT_THROW(src->play(), engine::MissingReference) << "no sound service in this runtime";
  EXPECT_NO_THROW(src->stop());
}

TEST(Audio, SoundDeviceOpensWithTheDummyDriverAndPlaysInRealTime) {
  // The final 0 keeps a driver already named in the environment; the dummy is only the default.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SoundWorld s;
  if (!s.audio.open_device(s.w.rt.log())) GTEST_SKIP() << "no SDL audio driver here";
  EXPECT_NE(s.audio.mixer().name(), "null");
  s.horn->set_clip("beep");
  s.horn->play();
  // A limit on the wait, so a device that never pulls fails the check below instead of hanging the
  // test run.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (s.horn->is_playing() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(s.horn->is_playing()) << "the device pulled the 0.15 s beep through";

  // A streamed clip plays through the device too, its blocks made as it goes.
  struct Tone : engine::SampleStream {
    // Four seconds at 8000 Hz in blocks of 400 frames, 50 ms each, so the 200 ms played below has
    // to cross several blocks.
    Tone() : SampleStream(8000 * 4, 400) {}
    void make(size_t index, std::vector<float>& out) override {
      for (size_t i = 0; i < out.size(); ++i)
        out[i] = 0.3f * std::sin(0.2f * static_cast<float>(index * 400 + i));
    }
  };
  auto tone = std::make_shared<Tone>();
  s.horn->set_clip(std::make_shared<const engine::Clip>("tone", 8000, tone));
  s.horn->play();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_GT(s.horn->time(), 0.05) << "the device pulled the stream";
  EXPECT_LE(tone->bytes(), 4 * 400 * sizeof(float)) << "a few blocks held";
  s.horn->stop();

  s.radio->play();
  s.audio.set_paused(true);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let a running callback finish
  double at = s.radio->time();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(s.radio->time(), at) << "a paused device pulls nothing";
  s.audio.set_mixer(nullptr);
  EXPECT_TRUE(s.radio->is_playing()) << "back on the null mixer, the sound carries on";
  EXPECT_TRUE(s.audio.paused()) << "and stays paused";
}

// A source that follows a group's lead plays at its own volume times the
// lead's, follows every change of it, and stands alone once the lead is gone;
// a lead can never end up following its own follower.
TEST(SoundSource, AGroupFollowsItsLeadsVolume) {
  SoundWorld s;
  // Gives the first playing voice with that clip name, or -1, which no volume can be, so a missing
  // voice fails the comparison.
  auto volume_of = [&](const char* clip) {
    for (const auto& p : s.audio.playing())
      if (p.clip == clip) return p.volume;
    return -1.0f;
  };
  s.horn->set_volume(0.5f);
  s.horn->set_group(s.radio);
  s.radio->set_volume(0.4f);
  s.horn->play();
  s.horn->play_once("horn", 0.5f);
  // 0.5 of its own times the lead's 0.4. The one-shot uses the same clip and has a further 0.5 on
  // top, which gives 0.25 once the lead is at 1.
  EXPECT_FLOAT_EQ(volume_of("horn"), 0.2f);
  s.radio->set_volume(1.0f);
  for (const auto& p : s.audio.playing())
    EXPECT_FLOAT_EQ(p.volume, p.one_shot ? 0.25f : 0.5f) << "one-shots follow too";
  // The horn already follows the radio, so accepting this would make each volume depend on the
  // other. The request is dropped and the radio stays without a lead.
  s.radio->set_group(s.horn);
  EXPECT_EQ(s.radio->group(), nullptr) << "no circle";
  s.radio->set_volume(0.0f);
  EXPECT_FLOAT_EQ(volume_of("horn"), 0.0f);
  s.radio->entity().destroy();
  s.w.frames(1);
  EXPECT_EQ(s.horn->group(), nullptr);
  s.horn->set_volume(0.6f);
  // Its own volume alone: the lead's last value of 0 must not stay behind after the lead is gone.
  EXPECT_FLOAT_EQ(volume_of("horn"), 0.6f);
}

// A scene asking for a track the library's worker is still making does not
// wait for it: the source takes the track, and starts it if it was told to
// play, at the end of the frame the worker has it ready.
TEST(SoundSource, AClipStillBeingMadeIsTakenOnceMadeWithoutWaiting) {
  SoundWorld s;
  std::mutex m;
  std::condition_variable cv;
  bool started = false, open = false;
  // The recipe runs on the worker and borrows the lock, the condition and both flags by reference.
  // The worker must be done with them before the test returns, which wait_for_background below
  // sees to.
  s.audio.clips().add_recipe("slow_track", [&] {
    std::unique_lock lock(m);
    started = true;
    cv.notify_all();
    // A source that waited for the worker would hang here; it opens by itself after a while.
    cv.wait_for(lock, std::chrono::seconds(20), [&] { return open; });
    return engine::Clip("slow_track", 8000, 1, std::vector<float>(8000, 0.25f));
  });
  s.audio.clips().make_in_background({"slow_track"});
  {
    std::unique_lock lock(m);
    // Waits until the worker is inside the recipe. Otherwise set_clip could come first and find a
    // clip nobody is making yet, which is made on the spot.
    cv.wait(lock, [&] { return started; });
  }
  s.radio->set_clip("slow_track");
  s.radio->play();
  s.seconds(0.1);
  {
    std::lock_guard lock(m);
    EXPECT_FALSE(open) << "asked and played on while the worker was still busy";
    open = true;
  }
  cv.notify_all();
  // Had set_clip waited, the recipe would have given up after its 20 seconds and a finished clip
  // would be here.
  EXPECT_EQ(s.radio->clip(), nullptr);
  EXPECT_EQ(s.radio->clip_to_come(), "slow_track");
  EXPECT_FALSE(s.radio->is_playing());
  s.audio.clips().wait_for_background();
  // A finished clip is handed over at the end of a frame, so one frame has to run before the
  // source has it.
  s.w.frames(1);
  ASSERT_NE(s.radio->clip(), nullptr);
  EXPECT_EQ(s.radio->clip()->name(), "slow_track");
  EXPECT_TRUE(s.radio->is_playing());
  // A clip nobody is making is made there and then, as before.
  s.radio->set_clip("engine_hum");
  EXPECT_EQ(s.radio->clip_to_come(), "") << "a clip not being made is made at once";
  EXPECT_NE(s.radio->clip(), nullptr);
}
