/*
 * Checks how music and effects volumes pass between stored values, sliders and sound sources in
 * the career scripts. The tests build their objects in the load callback, wire the script's
 * references there, and run one frame before reading results. Pointers kept in Mixer or in a test
 * point at components of the loaded scene, so a new load has to fill them again.
 */
#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/career/audio_controller.h"
#include "game/career/audio_system_set.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Scene;
using engine::SoundSource;
using testing_support::TestWorld;

namespace {

// The component belongs to the entity made here, so the reference is good for as long as the scene
// holds that entity.
SoundSource& source(Scene& sc, const std::string& name, float volume) {
  auto& s = sc.create(name).add<SoundSource>();
  s.set_volume(volume);
  return s;
}

// Music sources at 0.4 and 0.7, effects at 0.9; sliders at 0.5.
struct Mixer {
  game::AudioController* controller = nullptr;
  SoundSource* music[2] = {};
  SoundSource* effect = nullptr;
  engine::Slider* music_slider = nullptr;
  engine::Slider* effects_slider = nullptr;

  // Without sources the controller's lists stay empty, though the same three sources still stand
  // in the scene. No source has a volume of 0.5, so a slider that took one can be told from a
  // slider left alone.
  void build(Scene& sc, bool with_sources) {
    controller = &sc.create("Audio").add<game::AudioController>();
    music_slider = &sc.create("MusicSlider").add<engine::Slider>();
    effects_slider = &sc.create("EffectsSlider").add<engine::Slider>();
    music_slider->set_value(0.5f);
    effects_slider->set_value(0.5f);
    controller->musicSlider = engine::Ref<engine::Slider>(music_slider);
    controller->soundEffectsSlider = engine::Ref<engine::Slider>(effects_slider);
    music[0] = &source(sc, "Music1", 0.4f);
    music[1] = &source(sc, "Music2", 0.7f);
    effect = &source(sc, "Effect", 0.9f);
    if (!with_sources) return;
    for (auto* m : music) controller->musicSources.push_back(engine::Ref<SoundSource>(m));
    controller->soundEffectSources.push_back(engine::Ref<SoundSource>(effect));
  }
};

}  // namespace

TEST(AudioController, SlidersStartFromTheFirstSourcesAndDriveEveryOneThatExists) {
  TestWorld w;
  Mixer m;
  w.load([&](Scene& sc) { m.build(sc, true); });
  w.frames(1);
  EXPECT_FLOAT_EQ(m.music_slider->value(), 0.4f);
  EXPECT_FLOAT_EQ(m.effects_slider->value(), 0.9f);
  EXPECT_FLOAT_EQ(m.music[1]->volume(), 0.7f) << "taking the first volume changes no source";

  // The list keeps its reference to the destroyed first source, so the music slider has to get
  // past it to reach Music2.
  m.music[0]->entity().destroy();
  w.frames(1);
  m.music_slider->set_value(0.2f);
  m.effects_slider->set_value(0.1f);
  EXPECT_FLOAT_EQ(m.music[1]->volume(), 0.2f);
  EXPECT_FLOAT_EQ(m.effect->volume(), 0.1f);
  EXPECT_FALSE(w.log().contains("fault")) << "a missing source is skipped";
  EXPECT_TRUE(w.store->entries().empty()) << "nothing is saved";

  // A reopened scene starts from its sources' own volumes again.
  w.load([&](Scene& sc) { m.build(sc, true); });
  // The load ran build on the same Mixer, so its pointers now lead to the new scene, where Music1
  // is back at 0.4.
  w.frames(1);
  EXPECT_FLOAT_EQ(m.music_slider->value(), 0.4f);
}

TEST(AudioController, WithoutSourcesTheSlidersKeepTheirValueAndChangeNothing) {
  TestWorld w;
  Mixer m;
  w.load([&](Scene& sc) { m.build(sc, false); });
  w.frames(1);
  EXPECT_FLOAT_EQ(m.music_slider->value(), 0.5f);
  m.music_slider->set_value(0.1f);
  EXPECT_FLOAT_EQ(m.music[0]->volume(), 0.4f);
  EXPECT_FLOAT_EQ(m.effect->volume(), 0.9f);
}

TEST(AudioSystemSet, DrivingScenesGiveTheMusicVolumeToThreeMoreSources) {
  TestWorld w;
  w.store->set_float("Music", 0.35f);
  w.store->set_float("Music00", 1.0f);
  std::vector<SoundSource*> extra;
  SoundSource *music = nullptr, *effects = nullptr;
  w.load([&](Scene& sc) {
    auto& set = sc.create("Volumes").add<game::AudioSystemSet>();
    music = &source(sc, "Music", 1.0f);
    effects = &source(sc, "Effects", 1.0f);
    set.MusicClip = engine::Ref<SoundSource>(music);
    set.SoundClip = engine::Ref<SoundSource>(effects);
    set.Gameplay = true;
    // The sources all begin at 1.0, so 0.35 can only have come from the store, and the fourth
    // entry shows where the sharing stops.
    for (int i = 0; i < 4; ++i) {
      extra.push_back(&source(sc, "Extra" + std::to_string(i), 1.0f));
      set.SoundClipS.push_back(engine::Ref<SoundSource>(extra.back()));
    }
  });
  w.frames(1);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(extra[i]->volume(), 0.35f);
  EXPECT_FLOAT_EQ(extra[3]->volume(), 1.0f) << "only the first three";
  EXPECT_FLOAT_EQ(music->volume(), 0.35f);
  EXPECT_FLOAT_EQ(effects->volume(), 1.0f) << "no effects volume was chosen";
}
