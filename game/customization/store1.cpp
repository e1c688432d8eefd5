/*
 * Sells and applies truck paint over five slots. CarNumber shows a slot and, when it is owned,
 * saves it as current. PaintFun paints all four models for an owned slot, or just the two Lock
 * models as a preview for one that is not. BuyMethod turns that preview into owned paint, and
 * Paintclose puts the last owned colour back. The saved slot number, not the colour name, decides
 * the paint at opening.
 */
#include "game/customization/store1.h"

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/money.h"

namespace game {

int Store1::carNumber = 0;
int Store1::carNumberIndex = 0;
bool Store1::rewardedvideo = false;

namespace {

constexpr const char* kPriceLabel = "3K$";

// A model is painted by giving every one of its renderers the material.
void put_on(engine::Entity& model, const engine::MaterialPtr& material) {
  std::vector<engine::MeshRenderer*> renderers;
  model.collect_in_children(renderers, true);
  for (auto* r : renderers) r->set_material(material);
}

}  // namespace

int Store1::paint_of(const std::string& colour) {
  if (colour == "red") return 0;
  if (colour == "yellow") return 1;
  if (colour == "blue") return 2;
  if (colour == "black") return 3;
  if (colour == "orange") return 4;
  return -1;
}

// Slot 2 gives entry 2, which paint_of calls blue, and slot 3 gives entry 1, yellow; the other
// slots give slot - 1.
int Store1::paint_of_slot(int slot) {
  // Slots 2 and 3 take entries 2 and 1: the order the shop has always used.
  static constexpr int kEntries[] = {0, 2, 1, 3, 4};
  return slot >= 1 && slot <= 5 ? kEntries[slot - 1] : -1;
}

bool Store1::Owned(int k) const { return store().get_int(keys::car(k - 1)) == 1; }

void Store1::on_start() {
  for (int i = 0; i < 4; ++i) {
    // Entry i of the button lists belongs to slot i + 2, whose key is car(i + 1): slot 2 has its
    // buttons at 0 and its key at car(1).
    if (store().get_int(keys::car(i + 1)) != 1) continue;
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    purchase[i]->set_shown(false);
    LocBtn[i]->set_shown(false);
    SelectBtn->set_shown(true);
  }
  // On the first opening this saves slot 1; without it the slot would read 0 and none would be
  // current.
  if (store().get_int(keys::kPaintSetUp) == 0) {
    store().set_int(keys::kPaintSetUp, 1);
    store().set_int(keys::kPaintSlot, 1);
  }
  int slot = store().get_int(keys::kPaintSlot);
  if (slot < 1 || slot > 5)
    log().write("Paint: slot " + std::to_string(slot) + " is not one of the 5; no slot is current");
  carNumber = slot;
  carNumberIndex = slot;
  if (int entry = paint_of_slot(slot); entry >= 0) PaintAll(entry);
  log().write(std::to_string(slot));
  // A slot outside 1 ... 5 matches neither branch there, so the labels and buttons stay as set
  // above.
  CarNumber(carNumber);
}

void Store1::CarNumber(int Num) {
  carNumber = Num;
  if (Num == 1) {
    SelectBtn->set_shown(true);
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    MakeCurrent(Num);
  } else if (Num >= 2 && Num <= 5) {
    if (Owned(Num)) {
      CoinsCars->text.clear();
      coinstext->set_shown(false);
      purchase[Num - 2]->set_shown(false);
      LocBtn[Num - 2]->set_shown(false);
      SelectBtn->set_shown(true);
      MakeCurrent(Num);
    } else {
      // The slot is shown without MakeCurrent, so carNumberIndex and the saved slot still name the
      // one made current before.
      coinstext->set_shown(true);
      CoinsCars->text = kPriceLabel;
      SelectBtn->set_shown(false);
      purchase[Num - 2]->set_shown(true);
      LocBtn[Num - 2]->set_shown(true);
    }
  }
}

void Store1::MakeCurrent(int k) {
  carNumberIndex = k;
  store().set_int(keys::kPaintSlot, k);
}

void Store1::BuyMethod() {
  int k = carNumber;
  if (k < 2 || k > 5) return;
  int left = money_after_purchase(store().get_int(keys::kCoins), kSlotPrice);
  if (left < 0) {
    notEnoughMsg->set_shown(true);
    return;
  }
  CoinsCars->text.clear();
  coinstext->set_shown(false);
  store().set_int(keys::kCoins, left);
  TotalCoins->text = std::to_string(left);
  purchase[k - 2]->set_shown(false);
  LocBtn[k - 2]->set_shown(false);
  SelectBtn->set_shown(true);
  store().set_int(keys::car(k - 1), 1);
  carNumberIndex = k;
  // truckpaint holds the colour last picked, so buying carries it from the Lock models to all
  // four; a name paint_of does not know changes no paint.
  ApplyOwned(truckpaint);
  store().set_int(keys::kPaintSlot, k);
}

void Store1::PaintFun(const std::string& truckpaintdummy) {
  truckpaint = truckpaintdummy;
  int k = carNumber;
  if (k == 1 || (k >= 2 && k <= 5 && Owned(k))) {
    ApplyOwned(truckpaint);
  } else if (k >= 2 && k <= 5) {
    if (int entry = paint_of(truckpaint); entry >= 0) PaintLocked(entry);
  }
}

void Store1::ApplyOwned(const std::string& colour) {
  int entry = paint_of(colour);
  if (entry < 0) return;
  PaintAll(entry);
  // Kept as entry + 1 so that 0 can mean none yet: blue is entry 2 and is stored as 3. Paintclose
  // subtracts the 1 again.
  lastUnlockColor = entry + 1;
}

void Store1::PaintAll(int entry) {
  const engine::MaterialPtr& m = Paint[entry];
  put_on(*TruckBody, m);
  put_on(*TruckBodyLock, m);
  put_on(*TruckHead, m);
  put_on(*TruckHeadLock, m);
}

void Store1::PaintLocked(int entry) {
  const engine::MaterialPtr& m = Paint[entry];
  put_on(*TruckBodyLock, m);
  put_on(*TruckHeadLock, m);
}

void Store1::Paintclose() {
  if (lastUnlockColor >= 1 && lastUnlockColor <= 5) PaintAll(lastUnlockColor - 1);
}

void Store1::ok() { notEnoughMsg->set_shown(false); }

}  // namespace game
