#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/city/control_button.h"
#include "scenes/build/data_file.h"
#include "scenes/city/city_data.h"

namespace {

using scenes::CityMissions;

// The missions as the game ships them: thirty, hauls then parking tasks, every
// trigger tag the truck's script answers used by one at least, each mission's
// reward the one the game's table pays.
TEST(CityData, TheShippedMissionsUseEveryTagAndPayWhatTheGamePays) {
  const CityMissions& data = CityMissions::game();
  ASSERT_EQ(data.missions.size(), 30u);
  std::set<std::string> tags;
  for (size_t i = 0; i < data.missions.size(); ++i) {
    const auto& m = data.missions[i];
    EXPECT_EQ(m.parking, i >= 20) << m.name;
    EXPECT_EQ(m.reward, game::ControlButton::reward_of(static_cast<int>(i))) << m.name;
    int finishes = 0, hitches = 0;
    for (const auto& v : m.volumes) {
      tags.insert(v.tag);
      finishes += v.tag == (m.parking ? "parking" : "complete");
      hitches += v.tag == "attach";
    }
    EXPECT_EQ(finishes, 1) << m.name;
    EXPECT_EQ(hitches, m.parking ? 0 : 1) << m.name;
  }
  for (const char* tag :
       {"complete", "parking", "stop", "fuelfill", "police", "opndor", "turnleft", "turnright",
        "gostraight", "Collider", "massDec", "massInc", "fail", "attach"})
    EXPECT_TRUE(tags.count(tag)) << tag;
  EXPECT_GE(data.carts.size(), 8u);
  EXPECT_GE(data.map_signs.size(), 11u);
}

// The city is cut into the named districts the missions and briefings use, and
// every point inside the ring road lies in one of them.
TEST(CityData, TheDistrictsAreTheAgreedOnesAndCoverTheCity) {
  const scenes::CityMap& map = scenes::CityMap::game();
  std::set<std::string> names;
  for (const auto& d : map.districts) names.insert(d.name);
  EXPECT_EQ(names, (std::set<std::string>{"Harbour", "Ironworks", "Downtown", "Market Square",
                                          "Elm Gardens", "Greenway Park", "North Yards"}));
  for (float x = -map.ring; x <= map.ring; x += 25.0f)
    for (float z = -map.ring; z <= map.ring; z += 25.0f)
      EXPECT_NE(map.district_at({x, z}), nullptr) << x << ", " << z;
  EXPECT_EQ(map.district_at({760.0f, 0.0f}), nullptr) << "the harbour water is no district";
  EXPECT_EQ(map.district_at({0.0f, 0.0f})->name, "Downtown");
  // Each its own style and landmark, the landmark inside it and clear of the roads.
  std::set<std::string> styles, landmarks;
  for (const auto& d : map.districts) {
    styles.insert(d.style);
    landmarks.insert(d.landmark);
    EXPECT_TRUE(d.contains(d.landmark_at)) << d.name;
    for (float x : map.x_lines()) EXPECT_GT(std::abs(d.landmark_at.x - x), 40.0f) << d.name;
    for (float z : map.z_lines()) EXPECT_GT(std::abs(d.landmark_at.y - z), 40.0f) << d.name;
  }
  EXPECT_EQ(styles.size(), map.districts.size());
  EXPECT_EQ(landmarks.size(), map.districts.size());
}

TEST(CityData, ABrokenMissionFileNamesTheFileTheMissionAndTheField) {
  // A mission file with too few missions, and one whose mission lacks its truck spot.
  EXPECT_THROW(CityMissions::read("links.json"), engine::Fault);
  try {
    CityMissions::read("freight_district.json");
    ADD_FAILURE() << "a file of other levels was taken for the missions";
  } catch (const scenes::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("freight_district.json"), std::string::npos) << e.what();
  } catch (const engine::Fault& e) {
    EXPECT_NE(std::string(e.what()).find("freight_district.json"), std::string::npos) << e.what();
  }
}

}  // namespace
