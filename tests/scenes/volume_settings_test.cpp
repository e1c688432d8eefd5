/*
 * Checks how the two settings sliders apply, save and restore the music and effects volumes. Each
 * volume has a value and a marker in the store, Music with Music00 and Sound with Sound00.
 * Pressing a slider makes it the active one, and its value is then saved as frames pass until the
 * other is pressed. Input and scene changes are thus followed by a frame before the results are
 * read.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/career/audio_system.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

namespace {

// ASSERT_TRUE needs a void function and leaves only this helper, so after a failure here the
// calling test still carries on.
void open_settings(SemiWorld& w) {
  w.open("MainMenu");
  w.frames(1);
  w.tap("SettingsButton");
  w.frames(1);
  ASSERT_TRUE(w.shown("SettingPanel"));
}

// Taps a slider at a fraction of its length.
void tap_slider(SemiWorld& w, const std::string& name, float at) {
  // On a slider that starts at x 100 and is 400 wide, 0.5 taps x 300, at mid height.
  engine::ScreenRect r = w.get<engine::Rect>(name).screen_rect();
  w.tap_at({r.min.x + at * r.width(), r.center().y});
}

float music_volume(SemiWorld& w) { return w.get<engine::SoundSource>("Music").volume(); }
float effects_volume(SemiWorld& w) { return w.get<engine::SoundSource>("Effects").volume(); }

}  // namespace

TEST(VolumeSettings, NothingSavedKeepsTheScenesOwnVolumes) {
  SemiWorld w;
  open_settings(w);
  EXPECT_FLOAT_EQ(music_volume(w), 0.6f);
  EXPECT_FLOAT_EQ(effects_volume(w), 0.8f);
  // The slider stands at full while the source plays at 0.6: the two agree only once a value has
  // been saved.
  EXPECT_FLOAT_EQ(w.get<engine::Slider>("MusicSlider").value(), 1.0f);
  // Moving a slider without pressing it first changes and saves nothing.
  w.get<engine::Slider>("MusicSlider").set_value(0.2f);
  w.frames(5);
  EXPECT_FLOAT_EQ(music_volume(w), 0.6f);
  EXPECT_FALSE(w.store->has("Music"));
  EXPECT_FALSE(w.store->has("Music00"));
}

TEST(VolumeSettings, APressedSliderIsAppliedAndSavedEveryFrameAndComesBackNextTime) {
  SemiWorld w;
  open_settings(w);
  tap_slider(w, "MusicSlider", 0.0f);  // all the way down: silence is a choice too
  w.frames(1);
  EXPECT_FLOAT_EQ(w.store->get_float("Music"), 0.0f);
  EXPECT_FLOAT_EQ(w.store->get_float("Music00"), 1.0f);
  EXPECT_FLOAT_EQ(music_volume(w), 0.0f);
  EXPECT_FALSE(w.store->has("Sound00"));

  // Still the active one after the finger has gone: later changes are saved too.
  w.get<engine::Slider>("MusicSlider").set_value(0.3f);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.store->get_float("Music"), 0.3f);

  tap_slider(w, "SoundSlider", 0.5f);
  w.frames(1);
  // A tap passes through screen coordinates, hence the tolerance; values given to set_value are
  // compared as exact floats.
  EXPECT_NEAR(w.store->get_float("Sound"), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(w.store->get_float("Sound00"), 1.0f);
  EXPECT_NEAR(effects_volume(w), 0.5f, 0.01f);
  w.get<engine::Slider>("MusicSlider").set_value(0.9f);
  w.frames(1);
  EXPECT_FLOAT_EQ(w.store->get_float("Music"), 0.3f) << "only the last pressed one is saved";

  // The saved volumes apply in every scene that plays sound.
  for (const char* scene : {"MainMenu", "LevelSelection"}) {
    SCOPED_TRACE(scene);
    w.open(scene);
    w.frames(1);
    EXPECT_FLOAT_EQ(music_volume(w), 0.3f);
    EXPECT_NEAR(effects_volume(w), 0.5f, 0.01f);
  }
  w.open("MainMenu");
  w.frames(1);
  EXPECT_FLOAT_EQ(w.get<engine::Slider>("MusicSlider").value(), 0.3f);
  EXPECT_NEAR(w.get<engine::Slider>("SoundSlider").value(), 0.5f, 0.01f);
}

TEST(VolumeSettings, AVolumeCountsOnlyWhenItsMarkerIsExactlyOne) {
  // Marker 0 shows that a present key is not enough, and 0.5 that a nonzero one is not either:
  // both leave the source at 0.6 and the slider at 1. A new world each time keeps the store from
  // carrying over.
  for (float marker : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(marker);
    SemiWorld w;
    w.store->set_float("Music", 0.25f);
    w.store->set_float("Music00", marker);
    w.open("MainMenu");
    w.frames(1);
    bool used = marker == 1.0f;
    EXPECT_FLOAT_EQ(music_volume(w), used ? 0.25f : 0.6f);
    EXPECT_FLOAT_EQ(w.get<engine::Slider>("MusicSlider").value(), used ? 0.25f : 1.0f);
  }
}
