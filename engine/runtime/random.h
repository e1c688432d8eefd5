#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seeded uniform random numbers, so a run with --seed plays the same way.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // lo ... hi - 1; lo when the range is empty.
  int range(int lo, int hi_exclusive) {
    if (hi_exclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi_exclusive - 1)(gen_);
  }
  // lo ... hi, both ends included.
  float range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
  }
  // 0 ... 1, both ends included.
  float value() {
    return static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
