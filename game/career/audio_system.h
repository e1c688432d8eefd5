#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Slider;
class SoundSource;
}  // namespace engine

namespace game {

// The saving volume settings: once a slider has been pressed (Button), its
// value goes to its sound source and to the saved data every frame, until the
// other one is pressed.
class AudioSystem : public engine::Behaviour {
 public:
  float volumessss = 0.0f;
  engine::Ref<engine::Slider> Music;
  engine::Ref<engine::Slider> Sound;
  engine::Ref<engine::SoundSource> MusicClip;
  engine::Ref<engine::SoundSource> SoundClip;
  // The active slider: 0 none, 1 music, 2 effects.
  int S = 0;

  void on_start() override;
  void on_update() override;

  // Pressing a slider, with 1 for music or 2 for effects.
  void Button(int s);
};

}  // namespace game
