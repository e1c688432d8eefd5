/*
 * Ties sound names to the functions that make them and hands the pairs to a ClipLibrary. Effects
 * are bound to fixed functions, while the music names and recipes both come from
 * MusicStyle::stock, so a new style shows up in both without a change here.
 */
#include "engine/audio/synth/sound_bank.h"

#include "engine/audio/clip_library.h"
#include "engine/audio/synth/effect_sounds.h"
#include "engine/audio/synth/music_composer.h"
#include "engine/audio/synth/music_style.h"

namespace engine {

using synth::EffectSounds;

const std::vector<std::string>& SoundBank::effect_names() {
  // These strings have to be kept in step by hand with the ones registered in add_to.
  static const std::vector<std::string> names = {"engine_hum", "engine_start", "horn", "hitch",
                                                 "coin",       "reward",       "beep", "air_brake"};
  return names;
}

const std::vector<std::string>& SoundBank::music_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& style : synth::MusicStyle::stock()) out.push_back(style.name);
    return out;
  }();
  return names;
}

void SoundBank::add_to(ClipLibrary& library) {
  library.add_recipe("engine_hum", &EffectSounds::engine_hum);
  library.add_recipe("engine_start", &EffectSounds::engine_start);
  library.add_recipe("horn", &EffectSounds::horn);
  library.add_recipe("hitch", &EffectSounds::hitch);
  library.add_recipe("coin", &EffectSounds::coin);
  library.add_recipe("reward", &EffectSounds::reward);
  library.add_recipe("beep", &EffectSounds::beep);
  library.add_recipe("air_brake", &EffectSounds::air_brake);
  // The lambda copies the style because the list returned by stock() is gone once the loop ends.
  for (const auto& style : synth::MusicStyle::stock())
    library.add_recipe(style.name, [style] { return synth::MusicComposer::compose(style); });
}

}  // namespace engine
