/*
 * Renders one note of a timbre and adds it to a buffer, which may be a window of a longer track.
 * The timbre picks an envelope and a method: FM for the piano, two detuned saws for the pad, a sum
 * of up to eight harmonics for the rest. Envelope falls, phases and harmonic weights are carried
 * from sample to sample, so the loop starts at the note's first frame even when the window begins
 * later. It stops once the window needs no more or the release has faded.
 */
#include "engine/audio/synth/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth/sine_table.h"

namespace engine::synth {

namespace {

struct Shape {
  double attack, decay, sustain, release;  // seconds, seconds, level, seconds
  double ring;                             // exponential fall while held (0: none)
};

Shape shape_of(Timbre t) {
  switch (t) {
    case Timbre::pluck:
      return {0.002, 0.0, 1.0, 0.06, 0.45};
    case Timbre::piano:
      return {0.003, 0.0, 1.0, 0.10, 0.9};
    case Timbre::square_lead:
      return {0.012, 0.12, 0.7, 0.09, 0.0};
    case Timbre::soft_lead:
      return {0.045, 0.10, 0.8, 0.12, 0.0};
    case Timbre::pad:
      return {0.30, 0.0, 1.0, 0.60, 0.0};
    case Timbre::organ:
      return {0.010, 0.0, 1.0, 0.05, 0.0};
    case Timbre::bass:
      return {0.005, 0.0, 1.0, 0.05, 0.55};
  }
  return {0.01, 0.0, 1.0, 0.05, 0.0};
}

// Harmonic weights of the additive timbres.
constexpr std::array<float, 8> kSquare = {1.0f, 0, 0.33f, 0, 0.2f, 0, 0.14f, 0};
constexpr std::array<float, 8> kSoft = {1.0f, 0.18f, 0.05f, 0, 0, 0, 0, 0};
constexpr std::array<float, 8> kSaw = {1.0f, 0.5f, 0.33f, 0.25f, 0.2f, 0, 0, 0};
constexpr std::array<float, 8> kOrgan = {1.0f, 0.6f, 0.4f, 0.25f, 0, 0.15f, 0, 0.08f};
constexpr std::array<float, 8> kBass = {1.0f, 0.55f, 0.25f, 0.1f, 0, 0, 0, 0};
constexpr std::array<float, 8> kPluck = {1.0f, 0.6f, 0.4f, 0.28f, 0.18f, 0.12f, 0.07f, 0.04f};

}  // namespace

void Synthesizer::note(SampleBuffer& out, Timbre timbre, double start, double gate, double hz,
                       float velocity) {
  const Shape shape = shape_of(timbre);
  const double rate = out.rate();
  const double length = gate + shape.release;
  const size_t first = out.frame_at(start);
  // Only as far as the buffer's window: the running products below are made
  // from the note's start, so a window sees the same samples as the whole.
  const size_t count = out.reach(first, static_cast<size_t>(length * rate));
  if (count == 0) return;
  const size_t gate_end = static_cast<size_t>(gate * rate);
  // Counts the harmonics below 0.45 of the sample rate, since ones past half of it would alias: at
  // 22050 Hz a 2000 Hz note keeps 4, as 10000 is over the limit of 9922. The piano does not use
  // the count.
  int harmonics = 0;
  while (harmonics < 8 && hz * (harmonics + 1) < rate * 0.45) ++harmonics;
  const std::array<float, 8>* weights = &kPluck;
  switch (timbre) {
    case Timbre::square_lead:
      weights = &kSquare;
      break;
    case Timbre::soft_lead:
      weights = &kSoft;
      break;
    case Timbre::pad:
      weights = &kSaw;
      break;
    case Timbre::organ:
      weights = &kOrgan;
      break;
    case Timbre::bass:
      weights = &kBass;
      break;
    default:
      break;
  }
  // Exponential falls are kept as running products: exp() per sample would
  // cost more than the voice itself.
  auto per_sample = [&](double seconds) { return std::exp(-1.0 / (seconds * rate)); };
  // Zero means no fall; put through per_sample it would give a factor of 0 and silence the note.
  const double ring_k = shape.ring > 0 ? per_sample(shape.ring) : 1.0;
  // A quarter of the release as time constant leaves e^-4, about 2%, when the release ends.
  const double release_k = per_sample(shape.release * 0.25);
  const bool damped = timbre == Timbre::pluck || timbre == Timbre::bass;
  std::array<double, 8> w{}, w_k{};
  for (int h = 0; h < 8; ++h) {
    w[h] = (*weights)[h];
    // Higher harmonics die sooner: for a pluck the second falls to 1/e in 167 ms and the eighth in
    // 24 ms. The fundamental follows only the envelope.
    w_k[h] = damped && h > 0 ? per_sample(1.0 / (h * (timbre == Timbre::pluck ? 6.0 : 4.0))) : 1.0;
  }
  double ring = 1.0, release = 1.0, fm_index = 1.0, fm_k = per_sample(0.25), tine = 1.0,
         tine_k = per_sample(0.15);
  uint32_t phase = 0, phase2 = 0;
  const uint32_t inc = SineTable::step(hz, rate);
  // The saws lie 0.35% either side of the note: at 220 Hz they beat about 1.5 times a second.
  const uint32_t inc_low = SineTable::step(hz * 0.9965, rate),
                 inc_high = SineTable::step(hz * 1.0035, rate);
  const bool vibrato = timbre == Timbre::square_lead || timbre == Timbre::soft_lead;
  const uint32_t vib_inc = SineTable::step(5.5, rate);
  uint32_t vib_phase = 0;
  const size_t vib_start = static_cast<size_t>(0.18 * rate),
               vib_full = static_cast<size_t>(0.48 * rate);
  const size_t attack = std::max<size_t>(1, static_cast<size_t>(shape.attack * rate));
  // With no decay the middle range of the envelope is empty, so its division by decay is not
  // reached.
  const size_t decay = static_cast<size_t>(shape.decay * rate);
  for (size_t i = 0; i < count; ++i) {
    double level;
    if (i < attack)
      level = static_cast<double>(i) / attack;
    else if (i < attack + decay)
      level = 1.0 - (1.0 - shape.sustain) * static_cast<double>(i - attack) / decay;
    else
      level = shape.sustain;
    level *= ring * release;
    ring *= ring_k;
    if (i >= gate_end) {
      release *= release_k;
      // Tested only after the gate, because the attack starts from level zero and would end the
      // note at once.
      if (level < 1e-4) break;
    }
    float s = 0.0f;
    if (timbre == Timbre::piano) {
      // FM: a bright tine that mellows as the modulation index falls.
      double index = 0.25 + 1.9 * fm_index;
      // The index is in radians: 2.15 at first, or up to 0.34 of a turn. The value goes through
      // int64_t because converting a negative double straight to unsigned is undefined; the later
      // cast wraps it into the turn.
      auto offset = static_cast<int64_t>(index / 6.283185307 * SineTable::at(phase) * 4294967296.0);
      s = SineTable::at(static_cast<uint32_t>(phase + static_cast<uint32_t>(offset))) +
          0.15f * SineTable::at(static_cast<uint32_t>(2 * phase)) * static_cast<float>(tine);
      fm_index *= fm_k;
      tine *= tine_k;
      phase += inc;
    } else if (timbre == Timbre::pad) {
      // Two saws a few cents apart beat slowly against each other.
      for (int h = 0; h < harmonics && h < 5; ++h)
        s += (*weights)[h] * (SineTable::at(static_cast<uint32_t>((h + 1) * phase)) +
                              SineTable::at(static_cast<uint32_t>((h + 1) * phase2)));
      s *= 0.5f;
      phase += inc_low;
      phase2 += inc_high;
    } else {
      for (int h = 0; h < harmonics; ++h) {
        if (w[h] == 0.0) continue;
        s += static_cast<float>(w[h]) * SineTable::at(static_cast<uint32_t>((h + 1) * phase));
        w[h] *= w_k[h];
      }
      // Vibrato sets in after 0.18 s and is full at 0.48 s, moving the pitch by at most 0.45%,
      // about 2 Hz at 440 Hz. The test also keeps the unsigned i - vib_start from wrapping.
      if (vibrato && i > vib_start) {
        double depth =
            std::min(1.0, static_cast<double>(i - vib_start) / (vib_full - vib_start)) * 0.0045;
        phase += static_cast<uint32_t>(inc * (1.0 + depth * SineTable::at(vib_phase)));
        vib_phase += vib_inc;
      } else {
        phase += inc;
      }
    }
    out.add(first + i, s * static_cast<float>(level) * velocity);
  }
}

}  // namespace engine::synth
