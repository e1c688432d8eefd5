/*
 * Hashes the seed and lattice coordinates into repeatable values, blends the four around a point,
 * and sums octaves of that blend.
 */
#include "engine/render/value_noise.h"

#include <cmath>

namespace engine {

float ValueNoise::lattice(int x, int y, int cells) const {
  // With 8 cells, x = -1 becomes 7 and x = 8 becomes 0; cells must not be zero.
  x = ((x % cells) + cells) % cells;  // wrap, so the texture tiles
  y = ((y % cells) + cells) % cells;
  uint32_t h = seed_ * 0x27D4EB2Du ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
               static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise::at(float u, float v, int cells) const {
  float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // This curve is flat at 0 and 1, so neighbouring cells meet without creases.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = lattice(x0, y0, cells), b = lattice(x0 + 1, y0, cells);
  float c = lattice(x0, y0 + 1, cells), d = lattice(x0 + 1, y0 + 1, cells);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float ValueNoise::fractal(float u, float v, int cells, int octaves) const {
  float sum = 0, weight = 0, w = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += w * at(u, v, cells << o);
    weight += w;
    w *= 0.5f;
  }
  // Keeps the sum in [0, 1]: three octaves weigh 1 + 0.5 + 0.25 = 1.75. With no octaves this would
  // be 0 / 0.
  return sum / weight;
}

}  // namespace engine
