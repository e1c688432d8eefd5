#include <gtest/gtest.h>

#include <string>

#include "engine/physics/body.h"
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

// The load is felt: from the hitch, the same straight 103 m with the lightest
// trailer and with the heaviest takes the heavy one longer, the truck pulling
// what it carries; and each trailer weighs what its mission says.
TEST(CityLoad, AHeavyTrailerPullsHarderThanALightOne) {
  auto seconds_to_pull = [](int mission) {
    const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
    CityWorld w;
    w.open(mission);
    w.hud().ButtonFunction("EngineStart");
    w.seconds(0.5);
    engine::Vehicle& v = w.truck();
    auto leg = [&](int k) {
      v.autopilot().drive_to(w.get(scenes::route_marker(mission, k)));
      v.engage_autopilot(true);
      int frames = 0;
      while (!v.autopilot().arrived() && frames < 60 * 120) {
        w.frames(1);
        ++frames;
      }
      v.autopilot().stop();
      v.engage_autopilot(false);
      return frames / 60.0;
    };
    const int hitch = scenes::hitch_leg(m);
    for (int k = 1; k < hitch; ++k) leg(k);
    // The hitch: round in front of the trailer and back under its nose.
    for (const std::string& goal : CityWorld::leg_goals(mission, hitch)) w.drive_to(goal);
    w.seconds(2);
    auto* trailer = w.get("Trailer" + std::to_string(mission)).get<engine::Trailer>();
    EXPECT_TRUE(trailer->hitched());
    EXPECT_FLOAT_EQ(trailer->entity().get<engine::Body>()->mass(), m.trailer_mass);
    return leg(hitch + 1);
  };
  double light = seconds_to_pull(1), heavy = seconds_to_pull(7);  // 3 t of hay, 18 t of coils
  EXPECT_GT(heavy, light * 1.1) << "light " << light << " s, heavy " << heavy << " s";
}

INSTANTIATE_TEST_SUITE_P(Missions, CityRoute, ::testing::Range(0, 30),
                         [](const auto& info) { return "Mission" + std::to_string(info.param); });

}  // namespace
