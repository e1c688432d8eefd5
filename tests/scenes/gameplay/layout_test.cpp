/*
 * Checks the layout data behind the levels and the district without building a scene. The shipped
 * level list is tested for repeats and for loads the cargo builder knows, the junction and row
 * geometry is tested on small hand-made roads, and the material names in the shipped district are
 * looked up in the palette.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/texture_library.h"
#include "engine/runtime/fault.h"
#include "scenes/build/cargo_builder.h"
#include "scenes/build/palette.h"
#include "scenes/gameplay/district_layout.h"
#include "scenes/gameplay/level_layout.h"

using scenes::DistrictLayout;
using scenes::LevelLayouts;

TEST(LevelLayouts, TheGameHasTenLevelsEachItsOwnRunWithALoadTheTrailerCanCarry) {
  const auto& levels = LevelLayouts::all();
  ASSERT_EQ(levels.size(), 10u);
  // Sets drop repeats, so a size of 10 at the end proves that no two levels share a value.
  std::set<std::pair<float, float>> trucks, trailers, parkings;
  std::set<std::string> loads;
  const auto& known = scenes::CargoBuilder::names();
  for (const auto& l : levels) {
    SCOPED_TRACE(l.name);
    trucks.insert({l.truck.at.x, l.truck.at.y});
    trailers.insert({l.trailer.at.x, l.trailer.at.y});
    parkings.insert({l.parking.at.x, l.parking.at.y});
    loads.insert(l.cargo);
    EXPECT_NE(std::find(known.begin(), known.end(), l.cargo), known.end());
    EXPECT_FALSE(l.delivery.empty());
    EXPECT_GT(l.reward, 0);
  }
  EXPECT_EQ(trucks.size(), 10u);
  EXPECT_EQ(trailers.size(), 10u);
  EXPECT_EQ(parkings.size(), 10u);
  EXPECT_EQ(loads.size(), 10u);
}

TEST(DistrictLayout, JunctionsAreWhereRoadsCrossOrMeetAndRowsKeepBothEnds) {
  DistrictLayout d;
  d.roads = {{{0, -100}, {0, 100}},     // north-south
             {{-100, 0}, {100, 0}},     // crosses it at the origin
             {{0, 100}, {80, 100}},     // meets its end
             {{200, -50}, {200, 50}}};  // parallel, far away: meets nothing
  auto j = d.junctions();
  // The shared end at (0, 100) counts as a junction just like the true crossing at the origin, and
  // the distant road adds none.
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0], glm::vec2(0, 0));
  EXPECT_EQ(j[1], glm::vec2(0, 100));

  // A length of 100 at a spacing of 25 gives four steps and so five points.
  auto pts = DistrictLayout::points_of({{0, 0}, {0, 100}, 25});
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts.back(), glm::vec2(0, 100));
  EXPECT_EQ(DistrictLayout::points_of({{0, 0}, {0, 90}, 40}).size(), 3u) << "0, 40, 80";
}

TEST(DistrictLayout, EveryMaterialTheDistrictNamesIsInThePalette) {
  const DistrictLayout& d = DistrictLayout::game();
  engine::TextureLibrary textures;
  scenes::Palette palette(textures);
  // On failure the message gives the field that holds the unknown name.
  for (const auto& m : d.materials()) EXPECT_TRUE(palette.knows(m.name)) << m.field;
  EXPECT_THROW(palette.get("no such paint"), engine::Fault);
}
