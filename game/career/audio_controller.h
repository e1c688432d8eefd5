#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Slider;
class SoundSource;
}  // namespace engine

namespace game {

// Ties a music slider and an effects slider straight to the scene's sound
// sources. Saves nothing: the volumes last as long as the scene.
class AudioController : public engine::Behaviour {
 public:
  engine::List<engine::Ref<engine::SoundSource>> musicSources;
  engine::List<engine::Ref<engine::SoundSource>> soundEffectSources;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Slider> soundEffectsSlider;

  void on_start() override;

  void SetMusicVolume(float volume);
  void SetSoundEffectsVolume(float volume);
};

}  // namespace game
