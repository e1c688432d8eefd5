/*
 * Sets each slider from the first source of its list, then passes every later slider change to all
 * sources in that list.
 */
#include "game/career/audio_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/slider.h"

namespace game {

namespace {

void set_all(engine::List<engine::Ref<engine::SoundSource>>& sources, float volume) {
  // Empty references are skipped, so one missing source does not stop the rest.
  for (auto& s : sources)
    if (auto* source = s.get()) source->set_volume(volume);
}

}  // namespace

void AudioController::on_start() {
  // One source stands for the whole list: with volumes 0.8 and 0.3 the slider takes 0.8, and the
  // second source keeps 0.3 until the slider changes.
  if (!musicSources.empty() && musicSlider)
    if (auto* first = musicSources[0].get()) musicSlider->set_value(first->volume());
  if (!soundEffectSources.empty() && soundEffectsSlider)
    if (auto* first = soundEffectSources[0].get()) soundEffectsSlider->set_value(first->volume());
  // Listening starts only now, so the values taken above change no volume.
  if (musicSlider) musicSlider->on_change([this](float v) { SetMusicVolume(v); }, this);
  if (soundEffectsSlider)
    soundEffectsSlider->on_change([this](float v) { SetSoundEffectsVolume(v); }, this);
}

void AudioController::SetMusicVolume(float volume) { set_all(musicSources, volume); }

void AudioController::SetSoundEffectsVolume(float volume) { set_all(soundEffectSources, volume); }

}  // namespace game
