#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::Play;

// A newcomer's way from the garage menu through the customization screens and
// into a mission: truck 2 bought in the store, TUNE to the garage, a hood and
// an interior light bought and selected for it there, back home with the coins
// shown, the store again, the truck selected, a career mission started; the parts are
// saved for truck 2 and on it in "city".
constexpr const char* kPath = R"(wait-scene Menu
tap AcceptButton
wait 3.5
tap SkipBtn
tap NameField
type Rosa
press Return
tap GenderFirst
tap ChangePicture
tap Picture3
tap SaveProfileButton
tap PlayButton
tap StoreRightButton
tap BuyTruckButton
tap TruckConfirmYes
tap CustomizeButton
wait-scene Garage 10
wait 0.2
print-shown GarageTruck2
tap HoodKind
tap HoodItem2
tap PartBuyButton
tap PartSelectButton
tap InteriorLightKind
tap InteriorLightItem3
tap PartBuyButton
tap PartSelectButton
print-key coins int
tap BackButton
wait-scene Menu 10
wait 0.2
print-shown MainMenuPanel
print-shown coinbar
tap PlayButton
print-label TotalCoins
tap SelectTruckButton
tap CareerModeButton
tap Mission1
tap AcceptJobButton
tap StartJobButton
wait-scene city 10
wait 0.5
print-shown Truck2
print-shown Truck2Hood2
print-shown Truck2Hood1
print-shown Truck2InteriorLight3
)";

TEST(GaragePath, FromTheStoreThroughTheGarageIntoAMissionWithThePartsOn) {
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "45500"));
  GameRun run = p.run(kPath, {"--career", "city"});
  ASSERT_EQ(run.status, 0) << run.err << run.out;
  const char* expected[] = {
      "scene Menu",        "scene Garage",        "GarageTruck2 shown",
      "coins = 0",  // 45000, then 200 and 300
      "scene Menu",        "MainMenuPanel shown", "coinbar shown",
      "TotalCoins \"0\"",  "scene city",          "Truck2 shown",
      "Truck2Hood2 shown", "Truck2Hood1 hidden",  "Truck2InteriorLight3 shown"};
  size_t at = 0;
  for (const char* line : expected) {
    size_t found = run.out.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no '" << line << "' in order in:\n" << run.out;
    at = found;
  }

  auto saved = p.read();
  EXPECT_EQ(saved.get_int("car1"), 1) << "truck 2 owned";
  EXPECT_EQ(saved.get_int("1truck_currentHood"), 1);
  EXPECT_EQ(saved.get_int("1_hoodLockTruck_1"), 1);
  EXPECT_EQ(saved.get_int("1truck_currentilight"), 2);
  EXPECT_EQ(saved.get_int("2_ilightLocktruck_1"), 5);
}

}  // namespace
