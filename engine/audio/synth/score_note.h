#pragma once

namespace engine::synth {

// One note of a written part: where it falls (bar, sixteenth step), how many
// steps it is held, and its pitch as a scale degree (0 the tonic, 7 an octave up).
struct ScoreNote {
  int bar;
  int step;
  int steps;
  int degree;
  float velocity;
};

}  // namespace engine::synth
