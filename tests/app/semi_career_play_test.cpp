/*
 * Plays the game twice by script on one save: a first run from the welcome through the truck
 * showroom to the level list, then a restart that must skip the welcome. The checks search the
 * text the scripts print.
 */
#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::Play;

}  // namespace

TEST(SemiCareerPlay, FirstRunThroughTheShowroomAndTheWelcomeNeverComesBack) {
  Play p;
  // RightButton moves to a truck the cash does not cover, so BuyButton opens the panel. LeftButton
  // goes back to the owned truck, which can be selected.
  std::string first = p.play(
      "wait 1\n"
      "print-shown WelcomePanel\n"
      "tap AcceptButton\n"
      "wait-scene MainMenu 5\n"
      "tap PlayButton\n"
      "wait 3.2\n"
      "tap CareerButton\n"
      "wait 3.2\n"
      "print-label TruckPrice\n"
      "tap RightButton\n"
      "tap BuyButton\n"
      "print-shown NotEnoughCashPanel\n"
      "tap NotEnoughCashOk\n"
      "tap LeftButton\n"
      "tap SelectButton\n"
      "wait-scene LevelSelection 3\n"
      "print-key one int\n"
      "print-key Vehicle0 int\n");
  EXPECT_NE(first.find("WelcomePanel shown"), std::string::npos) << first;
  EXPECT_NE(first.find("TruckPrice \"Owned\""), std::string::npos) << first;
  EXPECT_NE(first.find("NotEnoughCashPanel shown"), std::string::npos) << first;
  EXPECT_NE(first.find("scene LevelSelection"), std::string::npos) << first;
  EXPECT_NE(first.find("one = 1"), std::string::npos) << first;
  EXPECT_NE(first.find("Vehicle0 = 1"), std::string::npos) << first;

  // Nothing is tapped here, so the main menu must come by itself within 4 seconds.
  std::string second = p.play(
      "wait 0.1\n"
      "print-shown WelcomePanel\n"
      "wait-scene MainMenu 4\n");
  EXPECT_NE(second.find("WelcomePanel hidden"), std::string::npos) << second;
  EXPECT_NE(second.find("scene MainMenu"), std::string::npos) << second;
}
