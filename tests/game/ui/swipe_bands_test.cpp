/*
 * Checks how a 0 ... 1 scroll range is split into bands around evenly spaced item positions,
 * including the edges between bands and lists too short to split.
 */
#include "game/ui/swipe_bands.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace game::swipe_bands;

// Index of the single band holding v, -1 for none, -2 for more than one.
int band_of(int n, float v) {
  // The position list is rebuilt on every call, and a second match turns the result into -2, so
  // overlapping bands cannot pass as a single pick.
  std::vector<float> pos;
  fill_positions(pos, n);
  int found = -1;
  for (int i = 0; i < n; ++i)
    if (in_band(pos[static_cast<size_t>(i)], spacing(n), v)) found = found == -1 ? i : -2;
  return found;
}

TEST(SwipeBands, FiveItems) {
  std::vector<float> pos;
  fill_positions(pos, 5);
  EXPECT_EQ(pos, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  struct Case {
    float v;
    int item;
  };
  // Five items lie 0.25 apart, so each band reaches 0.125 to either side, with both ends left out.
  for (Case c : std::initializer_list<Case>{{0.0f, 0},
                                            {0.3f, 1},
                                            {0.124f, 0},
                                            {0.125f, -1},  // exactly on an edge: neither
                                            {0.126f, 1},
                                            {0.625f, -1},
                                            {0.99f, 4},
                                            {1.0f, 4}}) {
    EXPECT_EQ(band_of(5, c.v), c.item) << c.v;
  }
}

TEST(SwipeBands, TooFewItems) {
  EXPECT_FALSE(std::isfinite(spacing(1)));
  for (float v : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(band_of(1, v), -1) << "one item is never picked";
  // Stale entries show that filling for zero items empties the list.
  std::vector<float> pos{1, 2, 3};
  fill_positions(pos, 0);
  EXPECT_TRUE(pos.empty());
  EXPECT_EQ(band_of(2, 0.49f), 0);
  EXPECT_EQ(band_of(2, 0.5f), -1);
}

}  // namespace
