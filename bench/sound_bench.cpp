#include <benchmark/benchmark.h>

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "scenes/build/sounds/sound_bank.h"

namespace {

// What the sound service costs the app's start-up: registering the recipes.
void BM_AudioStartUp(benchmark::State& state) {
  for (auto _ : state) {
    engine::Audio audio;
    benchmark::DoNotOptimize(audio.clips().has("horn"));
  }
}
BENCHMARK(BM_AudioStartUp)->Unit(benchmark::kMicrosecond);

// Making one clip from its recipe (what its first play costs when not made ahead).
void BM_MakeClip(benchmark::State& state, const std::string& name) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::ClipLibrary lib;
    scenes::SoundBank::add_to(lib);
    bytes = lib.get(name)->bytes();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_MakeEverySound(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) {
    engine::ClipLibrary lib;
    scenes::SoundBank::add_to(lib);
    lib.make_all();
    bytes = 0;
    for (const auto& n : lib.names()) bytes += lib.get(n)->bytes();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames, 23 ms of sound) with n voices playing.
void BM_MixBuffer(benchmark::State& state) {
  engine::ClipLibrary lib;
  scenes::SoundBank::add_to(lib);
  engine::VoiceTable voices;
  engine::VoiceSettings loop;
  loop.loop = true;
  loop.pitch = 1.3f;
  for (int i = 0; i < state.range(0); ++i)
    voices.start(lib.get(i % 2 ? "engine_hum" : "music_open_road"), loop, false, "bench");
  std::vector<float> out(2048);
  for (auto _ : state) {
    voices.render(out.data(), 1024, 44100);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

const int registered = [] {
  engine::ClipLibrary lib;
  scenes::SoundBank::add_to(lib);
  for (const auto& n : lib.names())
    benchmark::RegisterBenchmark(("BM_MakeClip/" + n).c_str(), BM_MakeClip, n)
        ->Unit(benchmark::kMillisecond);
  return 0;
}();

}  // namespace
