#pragma once
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::synth {

// sin(2π·phase) from a table: the synthesizers call it hundreds of millions of
// times while making the music, where std::sin would dominate start-up.
class SineTable {
 public:
  static float at(double phase) {
    double f = phase - std::floor(phase);
    return table().values_[static_cast<size_t>(f * kSize) & (kSize - 1)];
  }
  // Phase as a 32-bit fraction of a turn: harmonics are plain multiples that
  // wrap by themselves, with no floor() in the inner loops.
  static float at(uint32_t phase) { return table().values_[phase >> kShift]; }
  static uint32_t step(double hz, double rate) {
    return static_cast<uint32_t>(static_cast<uint64_t>(hz / rate * 4294967296.0));
  }

 private:
  static constexpr size_t kSize = 8192;
  static constexpr int kShift = 32 - 13;
  static const SineTable& table() {
    static const SineTable t;
    return t;
  }
  SineTable() {
    for (size_t i = 0; i < kSize; ++i)
      values_[i] = static_cast<float>(std::sin(6.283185307179586 * static_cast<double>(i) / kSize));
  }
  std::array<float, kSize> values_{};
};

}  // namespace engine::synth
