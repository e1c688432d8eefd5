#pragma once
#include "engine/audio/clip.h"
#include "engine/audio/synth/music_style.h"

namespace engine::synth {

// Arranges and plays a whole background track from its style: a verse and a
// chorus tune, chords, bass and drums, laid out in eight-bar blocks until the
// track lasts a minute or more. The result loops without a seam.
class MusicComposer {
 public:
  static constexpr int kRate = 22050;  // plenty for these instruments, half the memory
  static Clip compose(const MusicStyle& style);
  // Seconds one bar lasts, and how many bars the track has.
  static double bar_seconds(const MusicStyle& style) { return 240.0 / style.bpm; }
  static int bars(const MusicStyle& style);
};

}  // namespace engine::synth
