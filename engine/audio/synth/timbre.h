#pragma once

namespace engine::synth {

// The synthesized instruments the music is played on.
enum class Timbre {
  pluck,        // plucked string: bright attack, upper harmonics die first
  piano,        // electric piano (two-operator FM)
  square_lead,  // hollow reed-like lead with vibrato
  soft_lead,    // flute-like sine lead
  pad,          // two detuned saws, slow attack: sustained chords
  organ,        // drawbar organ
  bass,         // round bass
};

}  // namespace engine::synth
