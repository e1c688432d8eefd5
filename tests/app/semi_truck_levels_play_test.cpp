#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::Play;

// The arrows that lead round in front of each trailer, after the level's own.
constexpr int kTurnRound = 6;

// The drive of one level: its guide arrows, into the hitching bay (the
// trailer's marker goes once the trailer is hitched), the delivery arrows and
// the parking point.
std::string drive(int level, int approach_arrows, int delivery_arrows) {
  std::string l = "Level" + std::to_string(level);
  std::string s;
  for (int i = 1; i <= approach_arrows; ++i)
    s += "drive-to " + l + "ApproachArrow" + std::to_string(i) + "\n";
  s += "drive-to TrailerMarker\n";
  for (int i = 1; i <= delivery_arrows; ++i)
    s += "drive-to " + l + "DeliveryArrow" + std::to_string(i) + "\n";
  s += "drive-to " + l + "ParkingPoint\n";
  return s;
}

}  // namespace

TEST(SemiTruckLevelsPlay, FromTheStartUpScreenToTheRewardAndOnThroughTheNextLevel) {
  Play p;
  std::string out = p.play(
      "wait 0.5\n"
      "tap AcceptButton\n"
      "wait-scene MainMenu 5\n"
      "tap PlayButton\n"
      "wait 3.2\n"
      "tap CareerButton\n"
      "wait 3.2\n"
      "tap RightButton\n"  // browsing puts the select button up
      "tap LeftButton\n"
      "tap SelectButton\n"
      "wait-scene LevelSelection 3\n"
      "tap Level1\n"
      "wait-scene GamePlay 5\n"
      "wait 0.1\n"
      "print-label LevelsNo\n" +
      drive(1, 1 + kTurnRound, 4) +
      "wait 2.5\n"
      "print-shown CompletePanel\n"
      "print-label TotalReward\n"
      "print-key semitruck int\n"
      "tap NextButton\n"
      "wait 0.2\n"
      "print-label LevelsNo\n" +
      drive(2, 2 + kTurnRound, 4) +
      "wait 2.5\n"
      "print-label TotalReward\n"
      "print-key semitruck int\n"
      "tap CompleteHomeButton\n"
      "wait-scene MainMenu 4\n");
  EXPECT_NE(out.find("LevelsNo \"1\""), std::string::npos) << out;
  EXPECT_NE(out.find("CompletePanel shown"), std::string::npos) << out;
  EXPECT_NE(out.find("TotalReward \"1000\""), std::string::npos) << out;
  EXPECT_NE(out.find("semitruck = 1"), std::string::npos) << out;
  EXPECT_NE(out.find("LevelsNo \"2\""), std::string::npos) << out;
  EXPECT_NE(out.find("TotalReward \"2500\""), std::string::npos) << out;
  EXPECT_NE(out.find("semitruck = 2"), std::string::npos) << out;

  // The next run opens the level list on the third level, the cash on the menu.
  std::string again = p.play(
      "wait-scene MainMenu 5\n"
      "print-key TotalCash int\n");
  EXPECT_NE(again.find("TotalCash = 2500"), std::string::npos) << again;
}
