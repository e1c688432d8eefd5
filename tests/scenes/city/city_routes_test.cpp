#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "tests/scenes/city/city_world.h"

namespace {

using testing_support::CityWorld;

// Every mission, driven by the autopilot from "truckpos" through its volumes to
// its finish (hitching its trailer on the way), pays its reward; none of them
// runs into a failure volume.
class CityRoute : public ::testing::TestWithParam<int> {};

TEST_P(CityRoute, TheAutopilotDrivesItToItsReward) {
  const int mission = GetParam();
  const auto& data = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
  CityWorld w;
  w.open(mission, mission % 5 + 1);
  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);
  std::string where;
  ASSERT_TRUE(w.drive_route(mission, &where)) << where;
  w.seconds(4);
  EXPECT_TRUE(w.shown("CompletePanel"));
  EXPECT_FALSE(w.shown("FailPanel"));
  EXPECT_EQ(w.store->get_int("coins"), game::ControlButton::reward_of(mission));
  EXPECT_EQ(w.store->get_int("l" + std::to_string(mission + 1)), 1);
  auto* trailer = w.get("Trailer" + std::to_string(mission)).get<engine::Trailer>();
  EXPECT_EQ(trailer->hitched(), !data.parking);
  if (!data.parking) {
    // Backed under the trailer's nose: the help only nudged it onto the pose.
    EXPECT_TRUE(w.trailer_attached_shown);
    const game::PlayerScript& p = *game::PlayerScript::Instance;
    EXPECT_LE(p.lastShift, 1.0f);
    EXPECT_LE(p.lastTurn, 15.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Missions, CityRoute, ::testing::Range(0, 30),
                         [](const auto& info) { return "Mission" + std::to_string(info.param); });

}  // namespace
