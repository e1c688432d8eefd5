#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/core/truck_sheets.h"

namespace engine {
class Label;
class Store;
}  // namespace engine

namespace game {

// The city career's truck store. Its truck number is the selected truck of the
// whole career: the driving scenes and the customization screens use it.
// Trucks are paged with the arrows; trucks 2 ... 5 are bought with coins.
class store : public engine::Behaviour {
 public:
  static int carNumber;        // the selected truck, 1 ... 5; 1 at program start
  static bool rewardedvideo;   // when set, the store grants its reward coins
  static bool truckpurchased;  // when set, the store redraws the shown truck

  engine::Ref<engine::Entity> notEnoughMsg;
  engine::Ref<engine::Entity> purchase;
  engine::Ref<engine::Entity> SelectBtn;
  engine::Ref<engine::Entity> rightBtn;
  engine::Ref<engine::Entity> leftBtn;
  engine::Ref<engine::Entity> coinstext;
  engine::Ref<engine::Entity> customizationbtn;
  engine::Ref<engine::Label> CoinsCars;
  engine::Ref<engine::Label> TotalCoins;
  engine::List<engine::Ref<engine::Entity>> car;     // truck k at k - 1
  engine::List<engine::Ref<engine::Entity>> sheets;  // its data sheet: power, top speed, weight
  // Asks before a purchase of kConfirmFrom coins or more; says what and for how much.
  engine::Ref<engine::Entity> confirmMsg;
  engine::Ref<engine::Label> confirmText;

  static constexpr int kTrucks = kCityTrucks;
  static constexpr int kRewardCoins = 2000;
  // Price of truck k (2 ... 5) in coins, from its data sheet; 0 for truck 1
  // and anything else.
  static int price_of(int k);

  void on_start() override;
  void on_update() override;

  // Buttons.
  void CarNumberIncrease();
  void CarNumberDecrease();
  void BuyMethod();
  void ConfirmBuy();  // the confirmation's yes: the purchase goes through
  void CancelBuy();   // its no: nothing bought
  void ok();
  void watchvedio();

  void ShowTruck();

 private:
  // The saved data; the class's own name hides the behaviour's store().
  engine::Store& saved() const { return engine::Behaviour::store(); }
  bool Owned(int k) const;
  void Buy();
  int logged_ = 0;  // the truck number last written to the log
};

}  // namespace game
