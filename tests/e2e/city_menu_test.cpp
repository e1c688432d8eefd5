#include <gtest/gtest.h>

#include "tests/support/play.h"

namespace {

using testing_support::GameRun;
using testing_support::Play;

void expect_in_order(const std::string& out, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (const auto& line : lines) {
    size_t found = out.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "no '" << line << "' after what came before in:\n"
                                        << out;
    at = found + line.size();
  }
}

// A new player's first visit to the garage: the privacy notice, the intro cut
// short, a profile typed in, truck 2 bought with exactly its price (which owns
// paint slot 2 as well), a paint chosen, the career mode, a mission briefed and
// started through the loading panel into the city, and back home from there.
constexpr const char* kFirstVisit = R"(wait-scene Menu
print-shown PrivacyPanel
print-shown MainMenuPanel
tap AcceptButton
wait 3.5
tap SkipBtn
print-shown ProfilePanel
tap NameField
type Rosa
press Return
tap GenderFirst
tap ChangePicture
tap Picture3
tap SaveProfileButton
print-label Menunameholder
print-key PlayerName string
tap PlayButton
tap StoreRightButton
print-label TruckPriceLabel
tap BuyTruckButton
print-shown TruckConfirm
tap TruckConfirmYes
print-label TotalCoins
print-key coins int
print-key car1 int
tap PaintShopButton
tap PaintSlot2
tap PaintSlot3
tap BuyPaint3
print-shown PaintNotEnough
tap PaintNotEnoughOk
tap PaintSlot1
tap SelectPaintButton
print-key Paint int
tap SelectTruckButton
tap CareerModeButton
tap Mission2
print-label JobListReward
tap AcceptJobButton
tap StartJobButton
print-shown MissionLoading
wait-scene city 10
wait 0.5
tap PauseButton
tap PauseHomeButton
wait-scene Menu 5
wait 0.2
print-shown MainMenuPanel
print-shown coinbar
)";

}  // namespace

TEST(CityMenu, FirstVisitFromPrivacyThroughAMissionAndBackHome) {
  Play p;
  ASSERT_TRUE(p.set("coins", "int", "45000"));
  ASSERT_TRUE(p.set("l1", "int", "1"));  // mission 2 opens after mission 1
  GameRun first = p.run(kFirstVisit, {"--career", "city", "--log"});
  EXPECT_EQ(first.status, 0) << first.err;
  expect_in_order(first.out, {"scene Menu", "PrivacyPanel shown", "MainMenuPanel hidden",
                              "ProfilePanel shown", "Menunameholder \"Rosa\"", "PlayerName = Rosa",
                              "TruckPriceLabel \"45000\"", "TruckConfirm shown", "TotalCoins \"0\"",
                              "coins = 0", "car1 = 1", "PaintNotEnough shown", "Paint = 1",
                              "JobListReward \"3500\"", "MissionLoading shown", "scene city",
                              "scene Menu", "MainMenuPanel shown", "coinbar shown"});

  auto saved = p.read();
  EXPECT_EQ(saved.integrity(), "ok");
  EXPECT_EQ(saved.get_int("privacy"), 1);
  EXPECT_EQ(saved.get_int("profile"), 1);
  EXPECT_EQ(saved.get_int("startscene"), 1);
  EXPECT_EQ(saved.get_int("Gender"), 1);
  EXPECT_EQ(saved.get_int("Profile"), 2);
  EXPECT_EQ(saved.get_int("Setit"), 1);
  EXPECT_EQ(saved.get_int("coins"), 0);
  EXPECT_EQ(saved.get_int("car1"), 1);
  // Truck 2 bought is not paint slot 2: the paint stays the stock slot.
  EXPECT_EQ(saved.get_int("Paint"), 1);
  EXPECT_EQ(saved.get_int("paintslot2"), std::nullopt);

  // The next start goes straight to the main menu with the saved profile.
  GameRun second = p.run(
      "wait-scene Menu\nwait 0.2\nprint-shown PrivacyPanel\nprint-shown MainMenuPanel\n"
      "print-label Menunameholder\nprint-label TotalCoins\n",
      {"--career", "city", "--dump"});
  EXPECT_EQ(second.status, 0) << second.err;
  expect_in_order(second.out,
                  {"PrivacyPanel hidden", "MainMenuPanel shown", "Menunameholder \"Rosa\"",
                   "TotalCoins \"0\"", "MenuProfileImage [shown] Rect Image(image portrait3)"});
}
