/*
 * Writes an eight-bar tune as scale degrees over one chord per bar. Bars 0 to 3 are fresh, with
 * bar 2 reusing the rhythm of bar 0; bars 4 and 5 replay bars 0 and 1, and bars 6 and 7 lead to
 * the close. The last degree and the direction of travel pass from bar to bar, so the line stays
 * connected. Choices draw from one noise source in sequence, so an added draw shifts the later
 * ones.
 */
#include "engine/audio/synth/melody_writer.h"

#include <algorithm>
#include <cstdlib>

namespace engine::synth {

namespace {
using Rhythm = std::vector<std::vector<std::pair<int, int>>>;
// Bar rhythms by density: (step, length) pairs in sixteenths.
const Rhythm kSparse = {{{0, 8}, {8, 8}}, {{0, 12}, {12, 4}}, {{0, 4}, {4, 4}, {8, 8}}, {{0, 16}}};
const Rhythm kNormal = {{{0, 4}, {4, 4}, {8, 4}, {12, 4}},
                        {{0, 6}, {6, 2}, {8, 8}},
                        {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}},
                        {{0, 4}, {6, 2}, {8, 4}, {12, 4}},
                        {{0, 8}, {8, 4}, {12, 4}}};
const Rhythm kBusy = {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
                      {{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}},
                      {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 2}, {14, 2}},
                      {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}}};
// Each pattern ends on a note of at least 8 sixteenths, so the tune comes to rest.
const Rhythm kCadence = {{{0, 4}, {4, 12}}, {{0, 16}}, {{0, 8}, {8, 8}}};
// C++ remainders keep the sign, so the second step turns -3 into 4.
int mod7(int d) { return ((d % 7) + 7) % 7; }
}  // namespace

std::vector<MelodyWriter::Cell> MelodyWriter::cell(bool cadence) {
  const Rhythm& set = cadence                      ? kCadence
                      : style_.melody_density == 0 ? kSparse
                      : style_.melody_density == 2 ? kBusy
                                                   : kNormal;
  std::vector<Cell> out;
  for (auto [step, steps] : set[static_cast<size_t>(noise_.below(static_cast<int>(set.size())))])
    out.push_back({step, steps});
  return out;
}

// Chord tones are every other scale step above the root: for chord 3, degree 7 is 4 above and
// degree 0 wraps round to 4, so both belong.
bool MelodyWriter::in_chord(int degree, int chord) const {
  int d = mod7(degree - chord);
  return d == 0 || d == 2 || d == 4 || (style_.sevenths && d == 6);
}

int MelodyWriter::nearest_chord_tone(int from, int chord, bool second_best) {
  std::vector<int> tones;
  for (int d = kLow; d <= kHigh; ++d)
    if (in_chord(d, chord)) tones.push_back(d);
  // Stable sorting keeps ties in ascending order, so the lower of two equally near tones wins. The
  // range must hold a chord tone, or front() has nothing to return.
  std::stable_sort(tones.begin(), tones.end(),
                   [&](int a, int b) { return std::abs(a - from) < std::abs(b - from); });
  if (second_best && tones.size() > 1) return tones[1];
  return tones.front();
}

void MelodyWriter::phrase(std::vector<ScoreNote>& out, int bar, const std::vector<Cell>& rhythm,
                          int chord, int& previous, int& direction) {
  for (const Cell& c : rhythm) {
    int degree;
    if (c.step % 8 == 0) {
      // Strong beats land on the chord, near where the tune already is.
      degree = nearest_chord_tone(previous, chord, noise_.unit() < 0.3);
    } else {
      double r = noise_.unit();
      // 12% repeat the note, 68% move one degree and 20% move two.
      int move = r < 0.12 ? 0 : (r < 0.8 ? 1 : 2);
      if (noise_.unit() < 0.3) direction = -direction;
      degree = previous + direction * move;
      // The tune turns back at the edge: a move of 2 up from kHigh lands on kHigh - 2.
      if (degree > kHigh || degree < kLow) {
        direction = -direction;
        degree = previous + direction * move;
      }
    }
    float velocity = (c.step % 8 == 0 ? 0.9f : 0.72f) + 0.1f * static_cast<float>(noise_.unit());
    out.push_back({bar, c.step, c.steps, degree, velocity});
    previous = degree;
  }
}

// `chords` needs at least eight entries, since entries 0 to 7 are read.
std::vector<ScoreNote> MelodyWriter::write(const std::vector<int>& chords, bool end_home) {
  std::vector<ScoreNote> out;
  int previous = nearest_chord_tone(9, chords[0], false);
  int direction = 1;
  auto idea = cell(false), answer = cell(false);
  phrase(out, 0, idea, chords[0], previous, direction);
  phrase(out, 1, answer, chords[1], previous, direction);
  phrase(out, 2, idea, chords[2], previous, direction);
  phrase(out, 3, cell(false), chords[3], previous, direction);
  // The idea comes back; strong beats are fitted to the chords of these bars.
  size_t repeat_end = out.size();
  for (size_t i = 0; i < repeat_end; ++i) {
    if (out[i].bar > 1) break;
    // This is a copy because push_back may move the vector's storage. Notes off the strong beats
    // keep their degree.
    ScoreNote n = out[i];
    n.bar += 4;
    if (n.step % 8 == 0 && !in_chord(n.degree, chords[static_cast<size_t>(n.bar)]))
      n.degree = nearest_chord_tone(n.degree, chords[static_cast<size_t>(n.bar)], false);
    out.push_back(n);
    previous = n.degree;
  }
  phrase(out, 6, cell(false), chords[6], previous, direction);
  phrase(out, 7, cell(true), chords[7], previous, direction);
  // The last note closes the phrase.
  ScoreNote& last = out.back();
  if (end_home) {
    // Degrees 7 and 14 are both home, an octave apart: 10 goes to 7 and 11 goes to 14.
    int best = 7;
    for (int d : {0 + 7, 14})
      if (std::abs(d - last.degree) < std::abs(best - last.degree)) best = d;
    last.degree = best;
  } else {
    last.degree = nearest_chord_tone(last.degree, chords[7], false);
  }
  return out;
}

}  // namespace engine::synth
