#include "scenes/build/sounds/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/sine_table.h"

namespace scenes {

using namespace engine::synth;

namespace {

std::vector<float> silence(int rate, double seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * rate), 0.0f);
}

// Short fades at both ends so a clip never starts or stops with a click.
void fade_edges(std::vector<float>& s, int rate, double seconds = 0.004) {
  size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
}

void normalize(std::vector<float>& s, float peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top > 0)
    for (float& v : s) v *= peak / top;
}

// A ringing partial added in: frequency, start, level, decay time.
void ring(std::vector<float>& s, int rate, double hz, double start, float level, double decay) {
  size_t first = static_cast<size_t>(start * rate);
  double amp = level, k = std::exp(-1.0 / (decay * rate));
  for (size_t i = first; i < s.size() && amp > 1e-4; ++i) {
    double t = static_cast<double>(i - first) / rate;
    s[i] += static_cast<float>(amp) * SineTable::at(hz * t);
    amp *= k;
  }
}

// A harmonic tone whose fundamental follows hz(t), loudness amp(t).
template <class Hz, class Amp>
void harmonic(std::vector<float>& s, int rate, int harmonics, double tilt, Hz hz, Amp amp) {
  std::vector<float> weight(static_cast<size_t>(harmonics) + 1);
  for (int h = 1; h <= harmonics; ++h) weight[static_cast<size_t>(h)] = 1.0f / std::pow(h, tilt);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / rate, f = hz(t);
    float v = 0;
    for (int h = 1; h <= harmonics && f * h < rate * 0.45; ++h)
      v += SineTable::at(h * phase) * weight[static_cast<size_t>(h)];
    s[i] += v * static_cast<float>(amp(t));
    phase += f / rate;
  }
}

}  // namespace

Clip EffectSounds::engine_hum() {
  // Idle of a six-cylinder diesel: firing at 36 Hz with a rough half-order
  // wobble, plus exhaust hiss. Every part repeats exactly once a second, so
  // the clip loops without a seam.
  const int rate = kRate;
  auto s = silence(rate, 1.0);
  const double base = 36.0;
  float weight[19];
  for (int h = 1; h <= 18; ++h)  // every third partial is the firing order's strong one
    weight[h] = (h % 3 == 0 ? 1.6f : 1.0f) / static_cast<float>(std::pow(h, 0.9));
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    float v = 0;
    for (int h = 1; h <= 18; ++h) v += weight[h] * SineTable::at(base * h * t + 0.13 * h * h);
    float wobble = 1.0f + 0.28f * SineTable::at(base * 0.5 * t) + 0.12f * SineTable::at(6.0 * t);
    s[i] = v * wobble;
  }
  // Hiss: filtered noise, its tail cross-faded into its head so it loops too.
  Noise noise(7);
  const size_t n = s.size(), overlap = n / 8;
  std::vector<float> hiss(n + overlap);
  float low = 0;
  for (float& h : hiss) {
    low += 0.25f * (noise.white() - low);
    h = low;
  }
  for (size_t i = 0; i < overlap; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(overlap);
    hiss[i] = hiss[i] * k + hiss[n + i] * (1 - k);
  }
  for (size_t i = 0; i < n; ++i) s[i] += 1.8f * hiss[i];
  normalize(s, 0.7f);
  return Clip("engine_hum", rate, 1, std::move(s));
}

Clip EffectSounds::engine_start() {
  // Starter cranking (compression pulses), the engine catching with a rev
  // flare, then settling to idle, where the hum loop takes over.
  const int rate = kRate;
  auto s = silence(rate, 1.9);
  auto hz = [](double t) {
    if (t < 0.85) return 14.0 + 4.0 * t;                           // cranking
    if (t < 1.15) return 17.0 + (62.0 - 17.0) * (t - 0.85) / 0.3;  // catches, revs up
    return 36.0 + 26.0 * std::exp(-(t - 1.15) / 0.22);             // back down to idle
  };
  auto amp = [](double t) {
    if (t < 0.85) return 0.35 * (0.6 + 0.4 * std::fabs(std::sin(3.1415926 * 9.0 * t)));
    if (t < 1.15) return 0.35 + 0.65 * (t - 0.85) / 0.3;
    return 0.55 + 0.45 * std::exp(-(t - 1.15) / 0.3);
  };
  harmonic(s, rate, 24, 0.8, hz, amp);
  // The starter motor's whine under the cranking.
  harmonic(
      s, rate, 6, 1.5, [](double) { return 115.0; },
      [](double t) { return t < 0.9 ? 0.25 * std::min(1.0, t / 0.05) : 0.0; });
  normalize(s, 0.8f);
  fade_edges(s, rate, 0.15);
  return Clip("engine_start", rate, 1, std::move(s));
}

Clip EffectSounds::horn() {
  // A two-trumpet air horn a minor third apart, with the air's rise at the start.
  const int rate = kRate;
  auto s = silence(rate, 1.1);
  for (double note : {185.0, 233.0}) {
    harmonic(
        s, rate, 24, 1.0,
        [note](double t) { return note * (0.96 + 0.04 * std::min(1.0, t / 0.06)); },
        [](double t) {
          double a = std::min(1.0, t / 0.03);
          return t > 0.98 ? a * std::max(0.0, 1 - (t - 0.98) / 0.12) : a;
        });
  }
  normalize(s, 0.8f);
  fade_edges(s, rate);
  return Clip("horn", rate, 1, std::move(s));
}

Clip EffectSounds::hitch() {
  // The coupling's jaw closing: a clank of inharmonic steel partials over a
  // dull thud, then the lock's smaller click.
  const int rate = kBrightRate;
  auto s = silence(rate, 0.7);
  for (auto [start, level] : {std::pair{0.0, 1.0f}, std::pair{0.09, 0.45f}}) {
    const double partials[] = {523, 1187, 1871, 2953, 4211};
    const double decays[] = {0.25, 0.16, 0.11, 0.07, 0.045};
    for (int i = 0; i < 5; ++i)
      ring(s, rate, partials[i] * (start > 0 ? 1.12 : 1.0), start, level * 0.5f / (1 + i * 0.4f),
           decays[i]);
    ring(s, rate, 85, start, level, 0.07);
    Noise noise(static_cast<uint64_t>(start * 1000) + 3);
    size_t first = static_cast<size_t>(start * rate), n = static_cast<size_t>(0.006 * rate);
    for (size_t i = 0; i < n; ++i) s[first + i] += level * noise.white() * (1.0f - float(i) / n);
  }
  normalize(s, 0.85f);
  fade_edges(s, rate);
  return Clip("hitch", rate, 1, std::move(s));
}

Clip EffectSounds::coin() {
  // Two bell notes, the second a fourth up, as coins land.
  const int rate = kBrightRate;
  auto s = silence(rate, 0.75);
  for (auto [hz, start] : {std::pair{987.8, 0.0}, std::pair{1318.5, 0.075}}) {
    ring(s, rate, hz, start, 1.0f, 0.28);
    ring(s, rate, hz * 2, start, 0.3f, 0.12);
    ring(s, rate, hz * 3, start, 0.12f, 0.06);
  }
  normalize(s, 0.7f);
  fade_edges(s, rate);
  return Clip("coin", rate, 1, std::move(s));
}

Clip EffectSounds::reward() {
  // A rising major arpeggio over a held chord: the mission-complete fanfare.
  const int rate = kBrightRate;
  auto s = silence(rate, 1.6);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    double start = 0.1 * i;
    ring(s, rate, notes[i] * 2, start, 1.0f, 0.35 + 0.1 * i);
    ring(s, rate, notes[i] * 4, start, 0.2f, 0.12);
  }
  for (double hz : notes) ring(s, rate, hz, 0.3, 0.25f, 0.5);
  normalize(s, 0.75f);
  fade_edges(s, rate, 0.02);
  return Clip("reward", rate, 1, std::move(s));
}

Clip EffectSounds::beep() {
  const int rate = kBrightRate;
  auto s = silence(rate, 0.15);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    s[i] = 0.6f * (SineTable::at(880 * t) + 0.25f * SineTable::at(3 * 880 * t));
  }
  fade_edges(s, rate, 0.006);
  return Clip("beep", rate, 1, std::move(s));
}

Clip EffectSounds::air_brake() {
  // Released air: a burst of hiss that falls away.
  const int rate = kBrightRate;
  auto s = silence(rate, 0.9);
  Noise noise(19);
  float a = 0, low = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / rate;
    float w = noise.white();
    low += 0.35f * (w - low);
    float band = w - a;  // hiss without the rumble
    a = w;
    float env = static_cast<float>(std::min(1.0, t / 0.01) * std::exp(-t / 0.25));
    s[i] = (0.7f * band + 0.3f * low) * env;
  }
  normalize(s, 0.6f);
  fade_edges(s, rate);
  return Clip("air_brake", rate, 1, std::move(s));
}

}  // namespace scenes
