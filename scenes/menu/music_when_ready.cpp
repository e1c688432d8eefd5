/*
 * Asks for the track at start if it is not made yet, then looks each update until it is, hands it
 * to the entity's source and switches itself off. `track` must be set before the start.
 */
#include "scenes/menu/music_when_ready.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/entity.h"

namespace scenes {

void MusicWhenReady::on_start() {
  if (!audio().clips().made(track)) audio().clips().make_in_background({track});
}

void MusicWhenReady::on_update() {
  if (!audio().clips().made(track)) return;
  if (auto* source = entity().get<engine::SoundSource>()) {
    // A track the player chose meanwhile stays.
    if (!source->clip()) {
      source->set_clip(track);
      source->play();
    }
  }
  // Reached once the track is made, even with no source or another clip in place, so the check
  // does not run on.
  set_enabled(false);
}

}  // namespace scenes
