#pragma once
#include "engine/audio/clip.h"
#include "engine/audio/synth/music_style.h"
#include "engine/audio/synth/sample_buffer.h"

namespace engine::synth {

// Arranges and plays a whole background track from its style: a verse and a
// chorus tune, chords, bass and drums, laid out in eight-bar blocks until the
// track lasts a minute or more. The result loops without a seam.
class MusicComposer {
 public:
  static constexpr int kRate = 22050;  // plenty for these instruments, half the memory
  // The track as it is played: streamed, a block at a time (MusicStream).
  static Clip compose(const MusicStyle& style);
  // The same track made and held whole.
  static Clip compose_whole(const MusicStyle& style);
  // Seconds one bar lasts, and how many bars the track has.
  static double bar_seconds(const MusicStyle& style) { return 240.0 / style.bpm; }
  static int bars(const MusicStyle& style);
  static size_t frames(const MusicStyle& style);
  // The lead's dotted-eighth echo, in frames.
  static size_t echo_delay(const MusicStyle& style);

  // The four parts before they are mixed, as a window of the track.
  struct Parts {
    SampleBuffer lead, chords, bass, drums;
    Parts(size_t frames, size_t first, size_t count, bool lead_only = false);
  };
  // Plays every note of the track into the parts (those landing in their window).
  static void arrange(const MusicStyle& style, Parts& parts);
};

}  // namespace engine::synth
