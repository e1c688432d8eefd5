/*
 * Pages through the career's trucks, sells them for coins and pays out reward coins. The arrows
 * change the static carNumber and ShowTruck redraws everything from it and the saved ownership
 * keys. A purchase runs from BuyMethod to Buy, with a stop at the confirmation for dear trucks.
 * Other code talks to the store through its static flags, which on_update polls and clears.
 */
#include "game/customization/store.h"

#include <string>

#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/core/paint.h"
#include "game/shared/capped_sum.h"

namespace game {

int store::carNumber = 1;
bool store::rewardedvideo = false;
bool store::truckpurchased = false;

int store::price_of(int k) {
  // Truck 1 is cut off before the lookup, so it costs 0 whatever its sheet says; a number without
  // a sheet costs 0 too.
  const TruckSheet* sheet = k >= 2 ? truck_sheet(k) : nullptr;
  return sheet ? sheet->price : 0;
}

// Ownership keys count from 0: truck 2 is car(1).
bool store::Owned(int k) const { return saved().get_int(keys::car(k - 1)) == 1; }

void store::on_start() {
  settle_paint_slots(saved());
  TotalCoins->text = std::to_string(saved().get_int(keys::kCoins));
  // Trucks 2 ... 4 have neighbours on both sides, truck 5 only on the left. For truck 1 the arrows
  // stay as the scene set them.
  if (carNumber >= 2 && carNumber <= 4) {
    rightBtn->set_shown(true);
    leftBtn->set_shown(true);
  } else if (carNumber >= 5) {
    rightBtn->set_shown(false);
    leftBtn->set_shown(true);
  }
  ShowTruck();
}

// Hides every truck and sheet first, so it can be called from any state. carNumber has to be in 1
// ... 5, as it indexes both lists. Truck 1 is shown as usable without looking at an ownership key.
void store::ShowTruck() {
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
  if (carNumber < kTrucks) ++carNumber;
  // Going from 4 to 5 hides the right arrow; a further call stays at 5.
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
  int price = price_of(carNumber);
  // Checked before the question is asked, so nobody is asked to confirm a truck they cannot pay
  // for.
  if (saved().get_int(keys::kCoins) < price) {
    notEnoughMsg->set_shown(true);
    return;
  }
  if (price >= kConfirmFrom) {
    confirmText->text = "It costs " + std::to_string(price) + " of your\n" +
                        std::to_string(saved().get_int(keys::kCoins)) + " coins.";
    confirmMsg->set_shown(true);
    return;
  }
  Buy();
}

void store::ConfirmBuy() {
  confirmMsg->set_shown(false);
  // The answer comes in a later call, so the state is checked again: a second yes finds the truck
  // owned and pays nothing.
  if (carNumber < 2 || carNumber > kTrucks || Owned(carNumber)) return;
  Buy();
}

void store::CancelBuy() { confirmMsg->set_shown(false); }

void store::Buy() {
  // Coins and the truck land in this frame's one commit.
  if (!pay(saved(), price_of(carNumber))) {
    notEnoughMsg->set_shown(true);
    return;
  }
  // Stays in the price label until ShowTruck next clears or replaces it.
  CoinsCars->text = "purchased";
  coinstext->set_shown(false);
  TotalCoins->text = std::to_string(saved().get_int(keys::kCoins));
  purchase->set_shown(false);
  SelectBtn->set_shown(true);
  // The truck alone: its paint slot has a key of its own.
  saved().set_int(keys::car(carNumber - 1), 1);
  customizationbtn->set_shown(true);
}

void store::ok() { notEnoughMsg->set_shown(false); }

void store::watchvedio() {}

void store::on_update() {
  // Written when it changes rather than every frame: the log keeps every line.
  if (carNumber != logged_) {
    log().write(std::to_string(carNumber));
    // logged_ starts at 0, which is no truck, so the first update writes a line.
    logged_ = carNumber;
  }
  if (rewardedvideo) {
    int coins = capped_sum(saved().get_int(keys::kCoins), kRewardCoins);
    saved().set_int(keys::kCoins, coins);
    TotalCoins->text = std::to_string(coins);
    // Clearing the flag makes it pay once. Setting it twice before an update still pays a single
    // reward.
    rewardedvideo = false;
  }
  if (truckpurchased) {
    truckpurchased = false;
    ShowTruck();
  }
}

}  // namespace game
