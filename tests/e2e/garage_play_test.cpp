#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::Play;

// A part bought and selected in the garage is on the truck when the game
// starts again; the price came off the coins in the same save.
TEST(GaragePlay, APartBoughtAndSelectedIsOnTheTruckAtTheNextStart) {
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "1000"));
  GameRun buy = p.run(
      "wait 0.5\n"
      "tap HoodKind\n"
      "tap HoodItem3\n"
      "tap PartBuyButton\n"
      "tap PartSelectButton\n"
      "tap InteriorLightKind\n"
      "tap InteriorLightItem2\n"
      "tap PartBuyButton\n"
      "tap PartSelectButton\n"
      "tap CurtainKind\n"
      "print-key coins int\n",
      {"--scene", "Garage"});
  ASSERT_EQ(buy.status, 0) << buy.err;
  EXPECT_NE(buy.out.find("coins = 500"), std::string::npos) << buy.out;

  GameRun next = p.run(
      "wait 0.5\n"
      "print-shown Truck1Hood3\n"
      "print-shown Truck1Hood1\n"
      "print-shown Truck1InteriorLight2\n",
      {"--scene", "Garage"});
  ASSERT_EQ(next.status, 0) << next.err;
  EXPECT_NE(next.out.find("Truck1Hood3 shown\nTruck1Hood1 hidden\nTruck1InteriorLight2 shown\n"),
            std::string::npos)
      << next.out;
  auto save = p.read();
  EXPECT_EQ(save.int_or_zero("0truck_currentHood"), 2);
  EXPECT_EQ(save.int_or_zero("2_hoodLockTruck_0"), 1);
  EXPECT_EQ(save.int_or_zero("0truck_currentilight"), 1);
  EXPECT_EQ(save.int_or_zero("1_ilightLocktruck_0"), 5);
}

}  // namespace
