#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synth/timbre.h"

namespace engine::synth {

// Everything that makes one background track different from another (the
// game writes its own tracks in these terms). Chords
// are scale degrees (0 is the tonic), one per bar; patterns are sixteen steps
// of a bar, 'x' a full hit, 'o' a soft one, '.' a rest.
struct MusicStyle {
  std::string name;
  double bpm = 100;
  int root = 57;              // MIDI note of the tonic in the chord octave
  std::vector<int> scale;     // semitones of the seven degrees
  std::vector<int> verse;     // 8 chords
  std::vector<int> chorus;    // 8 chords
  std::string form = "VCVC";  // V verse, C chorus, B breakdown (verse chords, no lead drums)
  bool sevenths = false;
  Timbre lead = Timbre::piano;
  Timbre chords = Timbre::pad;
  std::string comp = "x...............";  // when the chords sound
  bool arpeggio = false;                  // comp hits walk up the chord instead
  int comp_length = 16;                   // steps a chord is held
  std::string bass = "x.......x.......";
  bool bass_fifths = false;  // alternate root and fifth
  std::string kick, snare, hat, open_hat, clap;
  double swing = 0;  // 0 straight; 0.33 a shuffle
  float lead_gain = 0.5f, chord_gain = 0.3f, bass_gain = 0.5f, drum_gain = 0.6f;
  double echo = 0.25;      // lead echo feedback
  int melody_density = 1;  // 0 sparse, 1 normal, 2 busy
  uint64_t seed = 1;
};

}  // namespace engine::synth
