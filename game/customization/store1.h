#pragma once
#include <string>

#include "engine/render/material.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Store;
}  // namespace engine

namespace game {

// The paint shop: one truck with five paint slots. Slot 1 is free, slots 2 ...
// 5 cost 3000 coins and share their ownership keys with trucks 2 ... 5 of the
// store. A slot not owned shows its colour on a separate locked copy only.
class Store1 : public engine::Behaviour {
 public:
  static int carNumber;       // the paint slot shown, 1 ... 5
  static int carNumberIndex;  // the paint slot last made current
  static bool rewardedvideo;  // not read

  engine::Ref<engine::Entity> notEnoughMsg;
  engine::Ref<engine::Entity> SelectBtn;
  engine::Ref<engine::Entity> coinstext;
  engine::List<engine::Ref<engine::Entity>> purchase;  // slots 2 ... 5 at 0 ... 3
  engine::List<engine::Ref<engine::Entity>> LocBtn;    // slots 2 ... 5 at 0 ... 3
  engine::Ref<engine::Label> CoinsCars;
  engine::Ref<engine::Label> TotalCoins;
  engine::List<engine::MaterialPtr> Paint;
  engine::Ref<engine::Entity> TruckBody;
  engine::Ref<engine::Entity> TruckHead;
  engine::Ref<engine::Entity> TruckBodyLock;
  engine::Ref<engine::Entity> TruckHeadLock;
  std::string truckpaint;   // the colour name of the last colour button
  int lastUnlockColor = 0;  // 1 ... 5: Paint entry + 1 last put on as owned

  static constexpr int kSlotPrice = 3000;
  // The Paint entry of a colour name, or -1 for a name not on the list.
  static int paint_of(const std::string& colour);
  // The Paint entry a saved slot 1 ... 5 puts on at opening, or -1.
  static int paint_of_slot(int slot);

  void on_start() override;

  // Buttons.
  void CarNumber(int Num);
  void BuyMethod();
  void PaintFun(const std::string& truckpaintdummy);
  void Paintclose();
  void ok();

 private:
  bool Owned(int k) const;
  void MakeCurrent(int k);
  void PaintAll(int entry);
  void PaintLocked(int entry);
  void ApplyOwned(const std::string& colour);
};

}  // namespace game
