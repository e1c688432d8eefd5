/*
 * Registers a recipe for each built-in sound, either with one clip library or with the stock
 * shared by new ones. Both routes go through each_sound, so they offer the same set. Effects are
 * passed as function pointers and tracks as closures that compose when called.
 */
#include "scenes/build/sounds/sound_bank.h"

#include "engine/audio/clip_library.h"
#include "engine/audio/synth/music_composer.h"
#include "scenes/build/sounds/effect_sounds.h"
#include "scenes/build/sounds/music_tracks.h"

namespace scenes {

using engine::ClipLibrary;

const std::vector<std::string>& SoundBank::effect_names() {
  // Kept by hand beside the calls in each_sound: an effect added to one must be added to the
  // other.
  static const std::vector<std::string> names = {"engine_hum", "engine_start", "horn", "hitch",
                                                 "coin",       "reward",       "beep", "air_brake"};
  return names;
}

const std::vector<std::string>& SoundBank::music_names() {
  // The lambda runs on the first call only, and later callers share the same list.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& style : music_tracks()) out.push_back(style.name);
    return out;
  }();
  return names;
}

namespace {

// Hands each sound's name and recipe to `add`.
template <class Add>
void each_sound(Add add) {
  add("engine_hum", &EffectSounds::engine_hum);
  add("engine_start", &EffectSounds::engine_start);
  add("horn", &EffectSounds::horn);
  add("hitch", &EffectSounds::hitch);
  add("coin", &EffectSounds::coin);
  add("reward", &EffectSounds::reward);
  add("beep", &EffectSounds::beep);
  add("air_brake", &EffectSounds::air_brake);
  // The closure copies the style because this list is a temporary that is gone before a recipe
  // runs.
  for (const auto& style : music_tracks())
    add(style.name, [style] { return engine::synth::MusicComposer::compose(style); });
}

}  // namespace

void SoundBank::add_to(ClipLibrary& library) {
  each_sound([&](const std::string& name, ClipLibrary::Recipe recipe) {
    library.add_recipe(name, std::move(recipe));
  });
}

void SoundBank::add_to_stock() {
  each_sound([](const std::string& name, ClipLibrary::Recipe recipe) {
    ClipLibrary::add_stock(name, std::move(recipe));
  });
}

}  // namespace scenes
