/*
 * Advances the voices by each frame's real time unless it is paused.
 */
#include "engine/audio/null_mixer.h"

#include "engine/audio/voice_table.h"

namespace engine {

void NullMixer::frame(VoiceTable& voices, double real_seconds) {
  if (!paused_) voices.advance(real_seconds);
}

}  // namespace engine
