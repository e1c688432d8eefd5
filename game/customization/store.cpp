/*
 * Pages through five trucks, sells them for coins and keeps the buttons and labels in step with
 * the saved data. The arrows move the static carNumber and then call ShowTruck, which redraws
 * whatever depends on ownership. The two static flags are requests that on_update carries out and
 * clears.
 */
#include "game/customization/store.h"

#include <string>

#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/shared/capped_sum.h"

namespace game {

int store::carNumber = 1;
bool store::rewardedvideo = false;
bool store::truckpurchased = false;

int store::price_of(int k) {
  switch (k) {
    case 2:
      return 45000;
    case 3:
      return 55000;
    case 4:
      return 62000;
    case 5:
      return 68000;
    default:
      return 0;
  }
}

// Truck k is kept under car(k - 1), so truck 2 reads car(1). ShowTruck deals with truck 1 before
// it gets to this check.
bool store::Owned(int k) const { return saved().get_int(keys::car(k - 1)) == 1; }

void store::on_start() {
  TotalCoins->text = std::to_string(saved().get_int(keys::kCoins));
  // With truck 1 selected neither branch runs, and the arrows stay as the scene has them.
  if (carNumber >= 2 && carNumber <= 4) {
    rightBtn->set_shown(true);
    leftBtn->set_shown(true);
  } else if (carNumber >= 5) {
    rightBtn->set_shown(false);
    leftBtn->set_shown(true);
  }
  ShowTruck();
}

void store::ShowTruck() {
  // Everything is hidden first because nothing here remembers which truck was on show before
  // carNumber moved.
  for (auto& c : car) c->set_shown(false);
  for (auto& s : sheets) s->set_shown(false);
  sheets[carNumber - 1]->set_shown(true);
  purchase->set_shown(false);
  if (carNumber == 1) {
    car[0]->set_shown(true);
    SelectBtn->set_shown(true);
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    customizationbtn->set_shown(true);
    return;
  }
  car[carNumber - 1]->set_shown(true);
  if (Owned(carNumber)) {
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    purchase->set_shown(false);
    SelectBtn->set_shown(true);
    customizationbtn->set_shown(true);
  } else {
    coinstext->set_shown(true);
    CoinsCars->text = std::to_string(price_of(carNumber));
    SelectBtn->set_shown(false);
    purchase->set_shown(true);
    customizationbtn->set_shown(false);
  }
}

void store::CarNumberIncrease() {
  // Stops at kTrucks instead of wrapping, which keeps the carNumber - 1 indexes in ShowTruck at 4
  // or below.
  if (carNumber < kTrucks) ++carNumber;
  if (carNumber == kTrucks) rightBtn->set_shown(false);
  leftBtn->set_shown(true);
  ShowTruck();
}

void store::CarNumberDecrease() {
  if (carNumber > 1) --carNumber;
  if (carNumber == 1) leftBtn->set_shown(false);
  rightBtn->set_shown(true);
  ShowTruck();
}

void store::BuyMethod() {
  if (carNumber < 2 || carNumber > kTrucks) return;
  int left = money_after_purchase(saved().get_int(keys::kCoins), price_of(carNumber));
  // A negative remainder means too few coins; returning here leaves both the balance and the
  // ownership key unchanged.
  if (left < 0) {
    notEnoughMsg->set_shown(true);
    return;
  }
  CoinsCars->text = "purchased";
  coinstext->set_shown(false);
  // Coins and the truck land in this frame's one commit.
  saved().set_int(keys::kCoins, left);
  TotalCoins->text = std::to_string(left);
  purchase->set_shown(false);
  SelectBtn->set_shown(true);
  saved().set_int(keys::car(carNumber - 1), 1);
  customizationbtn->set_shown(true);
}

void store::ok() { notEnoughMsg->set_shown(false); }

void store::watchvedio() {}

void store::on_update() {
  // Written when it changes rather than every frame: the log keeps every line.
  if (carNumber != logged_) {
    log().write(std::to_string(carNumber));
    logged_ = carNumber;
  }
  if (rewardedvideo) {
    int coins = capped_sum(saved().get_int(keys::kCoins), kRewardCoins);
    saved().set_int(keys::kCoins, coins);
    TotalCoins->text = std::to_string(coins);
    // Clearing the flag in the same pass keeps one request from paying again on the next frame.
    rewardedvideo = false;
  }
  if (truckpurchased) {
    truckpurchased = false;
    ShowTruck();
  }
}

}  // namespace game
