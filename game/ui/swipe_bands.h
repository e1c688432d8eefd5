#pragma once
#include <cstddef>
#include <vector>

namespace game::swipe_bands {

// Items of a snap list sit evenly from 0 to 1; each owns the open band of
// half the spacing either side of it. One item has no spacing (1 / 0): its
// position and band are not finite and contain nothing.
inline float spacing(int n) { return 1.0f / static_cast<float>(n - 1); }

// Refills `out` with n positions, keeping its storage.
inline void fill_positions(std::vector<float>& out, int n) {
  float d = spacing(n);
  out.assign(n > 0 ? static_cast<std::size_t>(n) : std::size_t{0}, 0.0f);
  for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)] = d * static_cast<float>(i);
}

// The band is open: a value exactly on an edge belongs to neither neighbour.
inline bool in_band(float position, float spacing, float value) {
  return value < position + spacing / 2.0f && value > position - spacing / 2.0f;
}

}  // namespace game::swipe_bands
