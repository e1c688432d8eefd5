#pragma once
#include <cstdint>

#include "engine/audio/synth/sample_buffer.h"

namespace engine::synth {

enum class Drum { kick, snare, closed_hat, open_hat, clap, crash };

// Synthesized drums: pitch-swept sine kicks, noise snares and hats. Each hit
// gets its own noise seed so repeated hits are alike but not identical.
class DrumKit {
 public:
  static void hit(SampleBuffer& out, Drum drum, double start, float velocity, uint64_t seed);
};

}  // namespace engine::synth
