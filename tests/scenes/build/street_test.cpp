#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime/fault.h"
#include "scenes/build/street.h"
#include "scenes/build/street_textures.h"

namespace {

using scenes::StreetTextures;

// Each front is painted, and no two alike; an unknown name is none.
TEST(StreetTextures, EveryFrontIsPaintedAndEachItsOwn) {
  std::set<std::vector<uint8_t>> pictures;
  for (const char* name : StreetTextures::kNames) {
    engine::TexturePtr t = StreetTextures::painted(name);
    ASSERT_TRUE(t) << name;
    EXPECT_EQ(t, StreetTextures::painted(name)) << "painted once: " << name;
    pictures.insert(t->pixels());
  }
  EXPECT_EQ(pictures.size(), std::size(StreetTextures::kNames));
  EXPECT_FALSE(StreetTextures::painted("facade_nowhere"));
}

// A sign is as wide as its name needs and carries the ink of its letters.
TEST(StreetTextures, ASignIsAsWideAsItsNameAndShowsIt) {
  const glm::vec4 ground{0, 0, 1, 1}, ink{1, 1, 1, 1};
  engine::TexturePtr short_one = StreetTextures::sign("Elm", ground, ink);
  engine::TexturePtr long_one = StreetTextures::sign("Greenway Park", ground, ink);
  EXPECT_EQ(short_one->height(), 64);
  EXPECT_GT(long_one->width(), 2 * short_one->width());
  int inked = 0;  // inside the rim
  for (int y = 8; y < long_one->height() - 8; ++y)
    for (int x = 8; x < long_one->width() - 8; ++x) inked += long_one->colour(x, y).r > 0.5f;
  EXPECT_GT(inked, 200);
}

TEST(StreetVehicles, EveryKindIsFoundByNameAndAnUnknownOneIsAFault) {
  for (const auto& k : scenes::vehicle_kinds())
    EXPECT_EQ(&scenes::vehicle_kind(k.name), &k) << k.name;
  EXPECT_THROW(scenes::vehicle_kind("tank"), engine::Fault);
  EXPECT_EQ(scenes::vehicle_paint("Ring car 3"), scenes::vehicle_paint("Ring car 3"));
}

}  // namespace
