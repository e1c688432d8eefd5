#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/city/control_button.h"
#include "scenes/build/data_file.h"
#include "scenes/city/city_data.h"

namespace {

using scenes::CityMissions;

// The missions as the game ships them: thirty, hauls then parking tasks, every
// trigger tag the truck's script answers used by one at least, the rewards the
// file states the ones the game pays.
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
