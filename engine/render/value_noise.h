#pragma once
#include <cstdint>

namespace engine {

// Smooth, tileable 2D noise in [0, 1] from hashed lattice values: the grain of
// asphalt, grass and camouflage. The same seed gives the same picture.
class ValueNoise {
 public:
  explicit ValueNoise(uint32_t seed) : seed_(seed) {}
  // u, v in texture units; `cells` lattice cells across the tile.
  float at(float u, float v, int cells) const;
  // Several octaves summed, each twice as fine and half as strong.
  float fractal(float u, float v, int cells, int octaves) const;

 private:
  float lattice(int x, int y, int cells) const;
  uint32_t seed_;
};

}  // namespace engine
