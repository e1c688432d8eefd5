/*
 * Reads the saved volumes once at start and applies each only when its chosen marker equals 1, so
 * a chosen 0 still silences its source.
 */
#include "game/career/audio_system_set.h"

#include "engine/audio/sound_source.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

void AudioSystemSet::on_start() {
  bool music = store().get_float(keys::kMusicChosen) == 1.0f;
  bool sound = store().get_float(keys::kSoundChosen) == 1.0f;
  float music_volume = store().get_float(keys::kMusicVolume);
  // With Gameplay set, SoundClipS needs at least three entries; further ones are not touched.
  if (Gameplay && music)
    for (int i = 0; i < 3; ++i) SoundClipS[i]->set_volume(music_volume);
  if (music) MusicClip->set_volume(music_volume);
  if (sound) SoundClip->set_volume(store().get_float(keys::kSoundVolume));
}

}  // namespace game
