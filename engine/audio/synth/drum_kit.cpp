/*
 * Synthesizes drum hits sample by sample and adds them into a buffer that may hold only a window
 * of the track. Each voice asks the buffer how many leading frames it needs, then runs from the
 * hit's first frame even when the window starts later, because noise, phase and envelopes are
 * carried from sample to sample. Frames outside the window are dropped by the buffer.
 */
#include "engine/audio/synth/drum_kit.h"

#include <cmath>

#include "engine/audio/synth/noise.h"
#include "engine/audio/synth/sine_table.h"

namespace engine::synth {

void DrumKit::hit(SampleBuffer& out, Drum drum, double start, float velocity, uint64_t seed) {
  const double rate = out.rate();
  const size_t first = out.frame_at(start);
  // Mixing the drum into the seed gives different drums different noise for the same seed, while
  // equal arguments repeat the same sound, which rendering a track block by block relies on.
  Noise noise(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(drum) + 1);
  // Gives the per-sample factor that lowers a level to 1/e, about 37%, after the given seconds.
  auto per_sample = [&](double seconds) { return std::exp(-1.0 / (seconds * rate)); };
  switch (drum) {
    case Drum::kick: {
      // A sine that drops from a punchy 155 Hz to a 45 Hz thud, with a click.
      double phase = 0, sweep = 1, amp = 1, click = 1;
      double sweep_k = per_sample(0.035), amp_k = per_sample(0.26), click_k = per_sample(0.002);
      size_t n = out.reach(first, static_cast<size_t>(0.45 * rate));
      for (size_t i = 0; i < n; ++i) {
        // After 35 ms sweep is 0.37, so the pitch is already down to about 85 Hz.
        double hz = 45.0 + 110.0 * sweep;
        float s = SineTable::at(phase) * static_cast<float>(amp) +
                  0.25f * noise.white() * static_cast<float>(click);
        phase += hz / rate;
        sweep *= sweep_k;
        amp *= amp_k;
        click *= click_k;
        out.add(first + i, s * velocity);
      }
      break;
    }
    case Drum::snare: {
      double phase = 0, tone = 1, rattle = 1;
      double tone_k = per_sample(0.07), rattle_k = per_sample(0.11);
      float last = 0;
      size_t n = out.reach(first, static_cast<size_t>(0.32 * rate));
      for (size_t i = 0; i < n; ++i) {
        float w = noise.white();
        float bright = w - 0.6f * last;  // tilt the noise up, away from the kick
        last = w;
        float s = 0.45f * SineTable::at(phase) * static_cast<float>(tone) +
                  0.55f * bright * static_cast<float>(rattle);
        phase += 185.0 / rate;
        tone *= tone_k;
        rattle *= rattle_k;
        out.add(first + i, s * velocity);
      }
      break;
    }
    case Drum::closed_hat:
    case Drum::open_hat:
    case Drum::crash: {
      double decay = drum == Drum::closed_hat ? 0.022 : (drum == Drum::open_hat ? 0.13 : 0.55);
      double amp = 1, amp_k = per_sample(decay);
      float a = 0, b = 0;
      // Seven time constants bring the level to about 0.001 before the cut: 0.154 s for a closed
      // hat.
      size_t n = out.reach(first, static_cast<size_t>(decay * 7 * rate));
      for (size_t i = 0; i < n; ++i) {
        float w = noise.white();
        float high = w - 2 * a + b;  // second difference: only the hiss remains
        b = a;
        a = w;
        out.add(first + i, 0.3f * high * static_cast<float>(amp) * velocity);
        amp *= amp_k;
      }
      break;
    }
    case Drum::clap: {
      // Three quick bursts, then a short tail, as hands never meet at once.
      size_t n = out.reach(first, static_cast<size_t>(0.3 * rate));
      // At 22050 Hz a burst is 242 frames, so the tail takes over at frame 726. If the rate is too
      // low for one frame, 3 * burst is zero and the modulo is not reached.
      size_t burst = static_cast<size_t>(0.011 * rate);
      double tail = 1, tail_k = per_sample(0.07);
      float last = 0;
      for (size_t i = 0; i < n; ++i) {
        float w = noise.white();
        float band = w - last;
        last = w;
        float env;
        if (i < 3 * burst)
          env = 1.0f - static_cast<float>(i % burst) / static_cast<float>(burst);
        else {
          env = static_cast<float>(tail);
          tail *= tail_k;
        }
        out.add(first + i, 0.5f * band * env * velocity);
      }
      break;
    }
  }
}

}  // namespace engine::synth
