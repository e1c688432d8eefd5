/*
 * Builds a menu's sound as a parent entity with a music source and an effects source beneath it,
 * and can have both menu tracks made ahead of time. The returned pointers refer to components on
 * the scene's entities.
 */
#include "scenes/build/menu_stage.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/scene.h"
#include "game/career/audio_system_set.h"

namespace scenes {

MenuSound build_menu_sound(engine::Scene& scene, const char* track) {
  MenuSound out;
  engine::Entity& sound = scene.create("Sound");
  auto& music = scene.create("Music", &sound).add<engine::SoundSource>();
  music.set_clip(track);
  music.set_loop(true);
  music.set_volume(0.6f);
  // Nothing starts the track here; it begins when its entity is shown.
  music.play_when_shown = true;
  auto& effects = scene.create("Effects", &sound).add<engine::SoundSource>();
  effects.set_volume(0.8f);
  auto& saved = sound.add<game::AudioSystemSet>();
  // AudioSystemSet needs both sources to put the saved volumes over the 0.6 and 0.8 set above.
  saved.MusicClip = engine::Ref<engine::SoundSource>(music);
  saved.SoundClip = engine::Ref<engine::SoundSource>(effects);
  out.music = &music;
  out.effects = &effects;
  return out;
}

}  // namespace scenes

namespace scenes {

void prepare_menu_music(engine::Scene& scene) {
  scene.runtime().service<engine::Audio>().clips().make_in_background(
      {kMainMenuTrack, kLevelListTrack});
}

}  // namespace scenes
