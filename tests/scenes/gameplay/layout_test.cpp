#include <gtest/gtest.h>

#include <set>

#include "engine/render/texture_library.h"
#include "engine/runtime/fault.h"
#include "scenes/gameplay/cargo_builder.h"
#include "scenes/gameplay/district_layout.h"
#include "scenes/gameplay/level_layout.h"
#include "scenes/gameplay/palette.h"

using scenes::DistrictLayout;
using scenes::LevelLayouts;

TEST(LevelLayouts, TheGameHasTenLevelsEachItsOwnRunWithALoadTheTrailerCanCarry) {
  const auto& levels = LevelLayouts::all();
  ASSERT_EQ(levels.size(), 10u);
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

TEST(LevelLayouts, AMalformedLevelNamesTheLevelAndTheField) {
  struct Case {
    const char* json;
    const char* says;
  };
  const char* good =
      R"("truck": {"at": [0, 0], "yaw": 0}, "trailer": {"at": [0, 50], "yaw": 180},
         "cargo": "logs", "approach": [], "delivery": [[1, 2]],
         "parking": {"at": [5, 5], "yaw": 90})";
  std::string ok = std::string(R"({"levels": [{"name": "a", )") + good + R"(, "reward": 1}]})";
  EXPECT_EQ(LevelLayouts::parse(nlohmann::json::parse(ok)).size(), 1u);
  for (Case c : {
           Case{R"({"levels": 3})", "'levels' is not a list"},
           Case{R"({"levels": [{"name": "a"}]})", "level 0: has no 'truck'"},
           Case{R"({"levels": [{"name": "a", "truck": {"at": [1], "yaw": 0}}]})",
                "level 0.truck.at: a point is [x, z]"},
       }) {
    SCOPED_TRACE(c.json);
    try {
      LevelLayouts::parse(nlohmann::json::parse(c.json));
      ADD_FAILURE() << "parsed";
    } catch (const engine::Fault& f) {
      EXPECT_NE(std::string(f.what()).find(c.says), std::string::npos) << f.what();
    }
  }
  std::string no_reward = std::string(R"({"levels": [{"name": "a", )") + good + R"(}]})";
  EXPECT_THROW(LevelLayouts::parse(nlohmann::json::parse(no_reward)), engine::Fault);
}

TEST(DistrictLayout, JunctionsAreWhereRoadsCrossOrMeetAndRowsKeepBothEnds) {
  DistrictLayout d;
  d.roads = {{{0, -100}, {0, 100}},     // north-south
             {{-100, 0}, {100, 0}},     // crosses it at the origin
             {{0, 100}, {80, 100}},     // meets its end
             {{200, -50}, {200, 50}}};  // parallel, far away: meets nothing
  auto j = d.junctions();
  ASSERT_EQ(j.size(), 2u);
  EXPECT_EQ(j[0], glm::vec2(0, 0));
  EXPECT_EQ(j[1], glm::vec2(0, 100));

  auto pts = DistrictLayout::points_of({{0, 0}, {0, 100}, 25});
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts.back(), glm::vec2(0, 100));
  EXPECT_EQ(DistrictLayout::points_of({{0, 0}, {0, 90}, 40}).size(), 3u) << "0, 40, 80";
}

TEST(DistrictLayout, EveryMaterialTheDistrictNamesIsInThePalette) {
  const DistrictLayout& d = DistrictLayout::game();
  engine::TextureLibrary textures;
  scenes::Palette palette(textures);
  std::vector<std::string> names{d.ground_material};
  for (const auto& a : d.areas) names.push_back(a.material);
  for (const auto& b : d.buildings) {
    names.push_back(b.material);
    if (!b.roof.empty()) names.push_back(b.roof);
  }
  for (const auto& b : d.boxes) names.push_back(b.material);
  for (const auto& t : d.tanks) names.push_back(t.material);
  for (const auto& n : names) EXPECT_TRUE(palette.knows(n)) << n;
  EXPECT_THROW(palette.get("no such paint"), engine::Fault);
}
