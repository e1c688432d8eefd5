#include "scenes/gameplay/ambience_clips.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/synth/noise.h"

namespace scenes {

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 10.0;
constexpr double kBlend = 0.5;  // seconds of the tail laid over the head, so the loop has no seam
constexpr double kPi = 3.14159265358979323846;

// A one-pole low-pass: the share of the gap closed per sample for a cutoff.
float pole(double hz) { return static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kRate)); }

std::vector<float> make(uint64_t seed, void (*fill)(std::vector<float>&, engine::synth::Noise&)) {
  size_t n = static_cast<size_t>(kSeconds * kRate), blend = static_cast<size_t>(kBlend * kRate);
  std::vector<float> s(n + blend, 0.0f);
  engine::synth::Noise noise(seed);
  fill(s, noise);
  for (size_t i = 0; i < blend; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(blend);
    s[i] = s[i] * k + s[n + i] * (1.0f - k);
  }
  s.resize(n);
  float top = 0.0f;
  for (float v : s) top = std::max(top, std::fabs(v));
  if (top > 0.0f)
    for (float& v : s) v *= 0.5f / top;
  return s;
}

// A tone with soft edges laid into the sound: start and length in seconds.
void tone(std::vector<float>& s, double hz, double start, double length, float level) {
  size_t a = static_cast<size_t>(start * kRate), b = static_cast<size_t>((start + length) * kRate);
  for (size_t i = a; i < b && i < s.size(); ++i) {
    double t = static_cast<double>(i - a) / kRate;
    double edge = std::min({1.0, t / 0.03, (length - t) / 0.03});
    s[i] += static_cast<float>(level * edge * std::sin(2.0 * kPi * hz * t));
  }
}

void yard_fill(std::vector<float>& s, engine::synth::Noise& noise) {
  float rumble = 0.0f, hiss = 0.0f, hiss_low = 0.0f;
  float k_rumble = pole(120.0), k_hiss = pole(2500.0), k_hiss_low = pole(600.0);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float w = noise.white();
    rumble += (w - rumble) * k_rumble;
    hiss += (w - hiss) * k_hiss;
    hiss_low += (w - hiss_low) * k_hiss_low;
    // Traffic swells and fades as trucks pass on the avenue.
    float swell = static_cast<float>(0.6 + 0.4 * std::sin(2.0 * kPi * t / 5.0));
    s[i] = rumble * 3.0f * swell + (hiss - hiss_low) * 0.12f;
  }
  // A forklift backing up somewhere in the yard.
  for (int beep = 0; beep < 5; ++beep) tone(s, 1180.0, 2.0 + beep * 0.8, 0.4, 0.05f);
}

void harbour_fill(std::vector<float>& s, engine::synth::Noise& noise) {
  float surf = 0.0f, surf_low = 0.0f;
  float k_surf = pole(900.0), k_low = pole(150.0);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    float w = noise.white();
    surf += (w - surf) * k_surf;
    surf_low += (w - surf_low) * k_low;
    // Waves break on the quay wall every few seconds.
    double wave = 0.5 + 0.5 * std::sin(2.0 * kPi * t / 3.5);
    s[i] = static_cast<float>((surf - surf_low) * 0.5 * wave * wave) + surf_low * 1.2f;
  }
  // Gulls: quick falling cries.
  const double cries[] = {1.2, 1.5, 4.8, 8.1, 8.35};
  for (double at : cries) {
    size_t a = static_cast<size_t>(at * kRate), len = static_cast<size_t>(0.22 * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < len && a + i < s.size(); ++i) {
      double u = static_cast<double>(i) / static_cast<double>(len);
      phase += 2.0 * kPi * (1900.0 - 700.0 * u) / kRate;
      s[a + i] += static_cast<float>(0.06 * std::sin(kPi * u) * std::sin(phase));
    }
  }
  // A ship's horn out in the harbour.
  tone(s, 98.0, 5.5, 1.8, 0.08f);
  tone(s, 196.0, 5.5, 1.8, 0.04f);
}

}  // namespace

engine::Clip AmbienceClips::yard() { return {kYard, kRate, 1, make(41, yard_fill)}; }
engine::Clip AmbienceClips::harbour() { return {kHarbour, kRate, 1, make(43, harbour_fill)}; }

void AmbienceClips::add_to(engine::ClipLibrary& library) {
  if (!library.has(kYard)) library.add_recipe(kYard, &AmbienceClips::yard);
  if (!library.has(kHarbour)) library.add_recipe(kHarbour, &AmbienceClips::harbour);
}

}  // namespace scenes
