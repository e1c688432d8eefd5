#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "scenes/gameplay/ambience_clips.h"
#include "scenes/gameplay/gameplay_parts.h"

namespace scenes {

using engine::Entity;

GameplaySound build_gameplay_sound(engine::Scene& scene, const TruckRig& truck) {
  auto& audio = scene.runtime().service<engine::Audio>();
  AmbienceClips::add_to(audio.clips());
  Entity& sound = scene.create("Sound");
  auto& ambience = scene.create("Ambience", &sound).add<engine::SoundSource>();
  ambience.set_loop(true);
  ambience.set_volume(0.7f);
  auto& effects = scene.create("Effects", &sound).add<engine::SoundSource>();
  effects.set_volume(0.8f);
  auto& engine_hum = truck.entity->add<engine::SoundSource>();
  engine_hum.set_clip("engine_hum");
  engine_hum.set_loop(true);
  engine_hum.play_when_shown = true;
  auto& horn = scene.create("Horn", truck.entity).add<engine::SoundSource>();
  // Two mixer groups: the background ("Ambience") and the effects, whose
  // slider and saved volume reach the horn, the hum and the jingle too.
  horn.set_group(&effects);
  engine_hum.set_group(&effects);
  // The hum follows the revs.
  engine::Ref<engine::SoundSource> hum_ref(engine_hum);
  truck.vehicle->on_engine_sound = [hum_ref](float revs, float volume) {
    engine::SoundSource* hum = hum_ref.get();
    if (!hum) return;
    hum->set_volume(volume);
    hum->set_pitch(0.8f + revs * 1.4f);
  };

  return {&sound, &ambience, &effects, &horn};
}

}  // namespace scenes
