#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kit/minimap.h"
#include "engine/ui/label.h"
#include "tests/scenes/city/city_world.h"

namespace {

using testing_support::CityWorld;

float ground(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

int metres(const std::string& text) {
  EXPECT_GE(text.size(), 3u) << "\"" << text << "\"";
  EXPECT_EQ(text.substr(text.size() < 2 ? 0 : text.size() - 2), " m") << text;
  return std::stoi(text);
}

// Every mission shows the way on its first frame: the distance read-out runs
// along the arrows (longer than the beeline to the target, the trailer of a
// haul or the finish of a parking task), and following the first two arrows
// it shrinks by about as much as the truck drove.
class CityGuidance : public ::testing::TestWithParam<int> {};

TEST_P(CityGuidance, TheDistanceReadOutFollowsTheWayFromTheStart) {
  const int mission = GetParam();
  const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
  const bool haul = scenes::hitch_leg(m) > 0;
  CityWorld w;
  w.open(mission);
  const std::string way = "Mission" + std::to_string(mission) + (haul ? "Approach" : "Delivery");
  EXPECT_TRUE(w.shown(way + "Way"));
  EXPECT_FALSE(
      w.shown("Mission" + std::to_string(mission) + (haul ? "DeliveryWay" : "ApproachWay")));
  engine::Entity& target = haul
                               ? w.get("Trailer" + std::to_string(mission))
                               : *w.get("Mission" + std::to_string(mission)).find_child("Endpoint");
  EXPECT_TRUE(w.shown("Distance"));
  auto& distance = w.get("Distance").get<engine::Label>()->text;
  glm::vec3 from = w.truck().entity().position();
  int start = metres(distance);
  EXPECT_GT(start, ground(from, target.position()) - 1.0f);
  EXPECT_LT(start, 2500);

  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);
  float driven = 0.0f;
  glm::vec3 last = from;
  for (int k = 1; k <= 2; ++k) {
    std::string arrow = way.substr(0, way.size()) + "Arrow" + std::to_string(k);
    ASSERT_TRUE(w.drive_to(arrow)) << arrow;
    driven += ground(last, w.get(arrow).position());
    last = w.get(arrow).position();
  }
  w.frames(2);
  int later = metres(distance);
  EXPECT_LT(later, start);
  EXPECT_NEAR(static_cast<float>(start - later), driven, 20.0f);
}

INSTANTIATE_TEST_SUITE_P(Missions, CityGuidance, ::testing::Range(0, 30),
                         [](const auto& info) { return "Mission" + std::to_string(info.param); });

// Driven on past the street of its trailer without turning in, a haul reaches
// its finish without pay: the finish says to fetch the trailer and the arrows
// still lead to it.
TEST(CityGuidance, AHaulDrivenPastItsHitchIsNotPaid) {
  for (int mission : {0, 9}) {
    SCOPED_TRACE(mission);
    const auto& m = scenes::CityMissions::game().missions[static_cast<size_t>(mission)];
    CityWorld w;
    w.open(mission);
    w.hud().ButtonFunction("EngineStart");
    w.seconds(0.5);
    const int hitch = scenes::hitch_leg(m);
    for (size_t k = 1; k < m.route.size(); ++k) {
      if (static_cast<int>(k) == hitch) continue;
      ASSERT_TRUE(w.drive_to(scenes::route_marker(mission, static_cast<int>(k)))) << k;
      w.answer_stops();
    }
    w.seconds(1);
    EXPECT_FALSE(w.get("Trailer" + std::to_string(mission)).get<engine::Trailer>()->hitched());
    EXPECT_EQ(w.get("Notice").find_child("Text")->get<engine::Label>()->text,
              "FETCH THE TRAILER FIRST");
    w.seconds(4);
    EXPECT_FALSE(w.shown("CompletePanel"));
    EXPECT_EQ(w.store->get_int("coins"), 0);
    EXPECT_TRUE(w.shown("Mission" + std::to_string(mission) + "ApproachWay"));
  }
}

}  // namespace
