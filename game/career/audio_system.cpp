#include "game/career/audio_system.h"

#include "engine/audio/sound_source.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/core/keys.h"

namespace game {

void AudioSystem::on_start() {
  // A saved volume counts only once its marker says it was chosen, so a
  // chosen 0 is told apart from none.
  if (store().get_float(keys::kMusicChosen) == 1.0f)
    Music->set_value(store().get_float(keys::kMusicVolume));
  if (store().get_float(keys::kSoundChosen) == 1.0f)
    Sound->set_value(store().get_float(keys::kSoundVolume));
}

void AudioSystem::on_update() {
  if (S == 1) {
    volumessss = Music->value();
    store().set_float(keys::kMusicVolume, volumessss);
    store().set_float(keys::kMusicChosen, 1.0f);
    MusicClip->set_volume(volumessss);
  }
  if (S == 2) {
    volumessss = Sound->value();
    store().set_float(keys::kSoundVolume, volumessss);
    store().set_float(keys::kSoundChosen, 1.0f);
    SoundClip->set_volume(volumessss);
  }
}

void AudioSystem::Button(int s) { S = s; }

}  // namespace game
