#pragma once
#include <vector>

#include "engine/audio/synth/music_style.h"
#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/score_note.h"

namespace engine::synth {

// Writes an eight-bar tune over a chord progression the way a song is built:
// a two-bar idea, an answer, the idea again, and a closing phrase that comes
// home to the tonic (or rests on a chord tone when the tune goes on).
class MelodyWriter {
 public:
  MelodyWriter(const MusicStyle& style, Noise& noise) : style_(style), noise_(noise) {}
  std::vector<ScoreNote> write(const std::vector<int>& chords, bool end_home);

 private:
  struct Cell {
    int step, steps;
  };
  std::vector<Cell> cell(bool cadence);
  bool in_chord(int degree, int chord) const;
  int nearest_chord_tone(int from, int chord, bool second_best);
  void phrase(std::vector<ScoreNote>& out, int bar, const std::vector<Cell>& rhythm, int chord,
              int& previous, int& direction);

  const MusicStyle& style_;
  Noise& noise_;
  static constexpr int kLow = 4, kHigh = 14;  // the lead's range in degrees
};

}  // namespace engine::synth
