#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class SoundSource;
}

namespace game {

// Puts the saved volumes on a scene's sound sources when the scene starts;
// a volume never chosen leaves the scene's own.
class AudioSystemSet : public engine::Behaviour {
 public:
  engine::Ref<engine::SoundSource> MusicClip;
  engine::Ref<engine::SoundSource> SoundClip;
  // Set in driving scenes: three more sources take the music volume.
  bool Gameplay = false;
  engine::List<engine::Ref<engine::SoundSource>> SoundClipS;

  void on_start() override;
};

}  // namespace game
