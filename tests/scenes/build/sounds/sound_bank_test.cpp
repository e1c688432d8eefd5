#include "scenes/build/sounds/sound_bank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "engine/audio/clip_library.h"
#include "engine/audio/synth/noise.h"
#include "engine/runtime/fault.h"

using engine::ClipLibrary;
using scenes::SoundBank;

namespace {

// Correlation of the loudness envelope (10 ms windows) with itself one bar
// later: high for music with a groove, near zero for noise.
double bar_correlation(const engine::Clip& c, double bar_seconds) {
  size_t win = static_cast<size_t>(c.sample_rate() * 0.01);
  std::vector<double> env;
  for (size_t i = 0; i + win <= c.frames(); i += win) {
    double e = 0;
    for (size_t j = 0; j < win; ++j) e += std::fabs(c.at(i + j, 0));
    env.push_back(e);
  }
  double mean = 0;
  for (double e : env) mean += e;
  mean /= static_cast<double>(env.size());
  size_t lag = static_cast<size_t>(std::lround(bar_seconds / 0.01));
  double num = 0, den = 0;
  for (size_t i = 0; i + lag < env.size(); ++i) {
    num += (env[i] - mean) * (env[i + lag] - mean);
    den += (env[i] - mean) * (env[i] - mean);
  }
  return num / den;
}

// Every sample of a clip, held or streamed.
std::vector<float> samples_of(const engine::Clip& c) {
  std::vector<float> out(c.frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = c.at(i, 0);
  return out;
}

double zero_crossing_rate(const engine::Clip& c) {
  size_t n = 0;
  for (size_t i = 1; i < c.frames(); ++i) n += (c.at(i, 0) >= 0) != (c.at(i - 1, 0) >= 0);
  return static_cast<double>(n) / static_cast<double>(c.frames());
}

}  // namespace

TEST(SoundBank, MusicLoopsLastAMinuteDifferAndHaveABeat) {
  ClipLibrary lib;
  SoundBank::add_to(lib);
  const auto& names = SoundBank::music_names();
  ASSERT_GE(names.size(), 4u);
  lib.make_in_background(names);
  std::vector<engine::ClipPtr> tracks;
  for (const auto& n : names) tracks.push_back(lib.get(n));
  lib.wait_for_background();
  // The tracks' tempos, as the length of one bar, for the rhythm check.
  const double bars[] = {240.0 / 116, 240.0 / 84, 240.0 / 120, 240.0 / 100};
  for (size_t i = 0; i < tracks.size(); ++i) {
    const auto& t = *tracks[i];
    SCOPED_TRACE(t.name());
    EXPECT_GE(t.length(), 60.0);
    const std::vector<float> samples = samples_of(t);
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.3f);
    EXPECT_GT(bar_correlation(t, bars[i]), 0.4) << "a steady groove";
    EXPECT_LT(zero_crossing_rate(t), 0.15) << "pitched sound, not hiss";
    float widest = 0;
    for (size_t k = 1; k < t.frames(); ++k)
      widest = std::max(widest, std::fabs(samples[k] - samples[k - 1]));
    EXPECT_LE(std::fabs(samples.front() - samples.back()), widest) << "no click at the loop";
    for (size_t j = 0; j < i; ++j) {
      const auto& o = *tracks[j];
      double diff = 0;
      size_t n = std::min(t.frames(), o.frames());
      for (size_t k = 0; k < n; ++k) diff += std::fabs(t.at(k, 0) - o.at(k, 0));
      EXPECT_GT(diff / static_cast<double>(n), 0.05) << "differs from " << o.name();
    }
  }
  // The two measures tell noise apart: it has neither groove nor pitch.
  engine::synth::Noise hiss(5);
  std::vector<float> noise(22050 * 10);
  for (float& v : noise) v = 0.5f * hiss.white();
  engine::Clip static_noise("noise", 22050, 1, std::move(noise));
  EXPECT_LT(bar_correlation(static_noise, bars[0]), 0.1);
  EXPECT_GT(zero_crossing_rate(static_noise), 0.4);

  // Made the same way every time.
  ClipLibrary again;
  SoundBank::add_to(again);
  EXPECT_EQ(samples_of(*again.get(names[0])), samples_of(*tracks[0]));
}

TEST(SoundBank, EffectsAreCleanAndTheHumLoopsWithoutASeam) {
  ClipLibrary lib;
  SoundBank::add_to(lib);
  for (const auto& n : SoundBank::effect_names()) {
    auto c = lib.get(n);
    SCOPED_TRACE(n);
    ASSERT_GT(c->frames(), 0u);
    EXPECT_LE(c->length(), 2.0) << "effects are short";
    float peak = 0;
    for (float v : c->samples()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    if (n == "engine_hum") continue;
    EXPECT_LT(std::fabs(c->samples().front()), 0.01f) << "starts without a click";
    EXPECT_LT(std::fabs(c->samples().back()), 0.01f) << "ends without a click";
  }
  // Across the loop point the hum steps no further than it does inside.
  auto hum = lib.get("engine_hum");
  const auto& s = hum->samples();
  float widest = 0;
  for (size_t i = 1; i < s.size(); ++i) widest = std::max(widest, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), widest);
}

TEST(ClipLibrary, RecipesAreMadeOnceOnFirstUse) {
  ClipLibrary lib;
  int made = 0;
  lib.add_recipe("tick", [&] {
    ++made;
    return engine::Clip("tick", 8000, 1, std::vector<float>(80, 0.5f));
  });
  EXPECT_TRUE(lib.has("tick"));
  EXPECT_FALSE(lib.made("tick"));
  auto a = lib.get("tick"), b = lib.get("tick");
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a->length(), 0.01);
  EXPECT_EQ(lib.find("tock"), nullptr);
  EXPECT_THROW(lib.get("tock"), engine::MissingReference);
  // A stereo clip with a dangling half frame keeps whole frames only.
  engine::Clip odd("odd", 100, 2, {0.1f, 0.2f, 0.3f});
  EXPECT_EQ(odd.frames(), 1u);
}

// Asking for clips while the worker is busy making another never waits for it
// (a scene opening while the one before still composes its music): the newest
// ask is made next, the rest after it.
TEST(ClipLibrary, AskingWhileTheWorkerMakesAClipNeverWaits) {
  ClipLibrary lib;
  std::mutex gate_mutex;
  std::condition_variable gate_cv;
  bool open = false, started = false;
  std::vector<std::string> order;
  auto clip = [&](const std::string& name) {
    return [&, name] {
      {
        std::unique_lock lock(gate_mutex);
        order.push_back(name);
        started = true;
        gate_cv.notify_all();
        // Closed until the test opens it; a library that waits on the worker
        // would hang here, so it also opens by itself after a while.
        gate_cv.wait_for(lock, std::chrono::seconds(20), [&] { return open; });
      }
      return engine::Clip(name, 8000, 1, std::vector<float>(8, 0.1f));
    };
  };
  for (const char* n : {"slow", "old1", "old2", "new"}) lib.add_recipe(n, clip(n));
  lib.make_in_background({"slow", "old1", "old2"});
  {
    std::unique_lock lock(gate_mutex);
    gate_cv.wait(lock, [&] { return started; });
  }
  lib.make_in_background({"new"});
  EXPECT_FALSE(lib.made("slow"));
  {
    std::lock_guard lock(gate_mutex);
    EXPECT_FALSE(open) << "asked and answered while the worker was still busy";
    open = true;
  }
  gate_cv.notify_all();
  lib.wait_for_background();
  for (const char* n : {"slow", "old1", "old2", "new"}) EXPECT_TRUE(lib.made(n)) << n;
  EXPECT_EQ(order, (std::vector<std::string>{"slow", "new", "old1", "old2"}));
}
