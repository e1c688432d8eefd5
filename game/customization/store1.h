#pragma once
#include <string>

#include "engine/render/material.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/core/paint.h"

namespace engine {
class Label;
class Store;
}  // namespace engine

namespace game {

// The paint shop: the selected truck with five paint slots, each a colour
// (game/core/paint.h). Slot 1, the factory paint, is free; slots 2 ... 5 cost
// 3000 coins and have ownership keys of their own. The slot in use is what
// the trucks wear everywhere. A slot not owned, and any colour tried on,
// shows on a separate preview copy only.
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
  engine::MaterialPtr Stock;  // the shown truck's factory paint, worn by slot 1
  engine::Ref<engine::Entity> TruckBody;
  engine::Ref<engine::Entity> TruckHead;
  engine::Ref<engine::Entity> TruckBodyLock;
  engine::Ref<engine::Entity> TruckHeadLock;
  std::string truckpaint;   // the colour name of the last colour button
  int lastUnlockColor = 0;  // Paint entry + 1 last put on as owned; 0 for none or the stock paint

  static constexpr int kSlotPrice = kPaintSlotPrice;
  // The Paint entry of a colour name, or -1 for a name not on the list.
  static int paint_of(const std::string& colour);
  // The Paint entry a saved slot 1 ... 5 puts on at opening, or -1.
  static int paint_of_slot(int slot);

  void on_start() override;
  // Sets the shop up from the saved slot: on its first start, and each time
  // the scene opens it again (after pointing it at the truck it paints).
  void Open();

  // Buttons.
  void CarNumber(int Num);
  void BuyMethod();
  void PaintFun(const std::string& truckpaintdummy);
  void Paintclose();
  void ok();

 private:
  bool Owned(int k) const;
  void MakeCurrent(int k);
  // Slot k's paint on both trucks (owned) or on the preview copy alone.
  void PaintSlot(int k, bool owned);
  void PaintAll(const engine::MaterialPtr& m);
  void PaintLocked(const engine::MaterialPtr& m);
  bool opened_ = false;
};

}  // namespace game
