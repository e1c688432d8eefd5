#pragma once
#include <cstdint>

namespace engine::synth {

// A small seeded generator (xorshift), so every synthesized sound comes out
// the same on every run.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t next_bits() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Uniform in [-1, 1).
  float white() { return static_cast<float>(next_bits() >> 40) / 8388608.0f - 1.0f; }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next_bits() >> 11) / 9007199254740992.0; }
  // Uniform integer in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(unit() * n); }

 private:
  uint64_t state_;
};

}  // namespace engine::synth
