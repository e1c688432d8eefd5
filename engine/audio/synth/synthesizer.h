#pragma once
#include <cmath>

#include "engine/audio/synth/sample_buffer.h"
#include "engine/audio/synth/timbre.h"

namespace engine::synth {

// Plays one note of a timbre into a buffer: additive and FM voices with their
// own envelopes. `gate` is how long the key is held; the release rings after.
class Synthesizer {
 public:
  static void note(SampleBuffer& out, Timbre timbre, double start, double gate, double hz,
                   float velocity);
  static double midi_hz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }
};

}  // namespace engine::synth
