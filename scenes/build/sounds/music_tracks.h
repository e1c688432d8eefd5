#pragma once
#include <vector>

#include "engine/audio/synth/music_style.h"

namespace scenes {

// The game's background tracks, in playlist order.
std::vector<engine::synth::MusicStyle> music_tracks();

}  // namespace scenes
