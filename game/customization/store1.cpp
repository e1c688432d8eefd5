/*
 * Runs the paint shop on two copies of the truck: the player's own and a preview. Open loads the
 * saved slot, paints both copies and passes the slot to CarNumber, which sets up the buttons and
 * labels. From then on PaintSlot decides who is painted: both copies for an owned slot, the
 * preview alone otherwise. Paintclose undoes whatever was tried on.
 */
#include "game/customization/store1.h"

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/core/paint.h"

namespace game {

int Store1::carNumber = 0;
int Store1::carNumberIndex = 0;
bool Store1::rewardedvideo = false;

namespace {

// A model is painted by giving every one of its renderers the material.
void put_on(engine::Entity& model, const engine::MaterialPtr& material) {
  std::vector<engine::MeshRenderer*> renderers;
  model.collect_in_children(renderers, true);
  for (auto* r : renderers) r->set_material(material);
}

}  // namespace

// The game:: prefix is needed here and in paint_of_slot: without it the member's own name would be
// found first and the call would recurse without end.
int Store1::paint_of(const std::string& colour) { return game::paint_of(colour); }

int Store1::paint_of_slot(int slot) { return game::paint_of_slot(slot); }

bool Store1::Owned(int k) const { return paint_slot_owned(store(), k); }

void Store1::on_start() {
  // If the scene has already called Open, the first start does not set the shop up again.
  if (!opened_) Open();
}

void Store1::Open() {
  opened_ = true;
  lastUnlockColor = 0;
  settle_paint_slots(store());
  for (int k = 2; k <= kPaintSlots; ++k) {
    bool owned = Owned(k);
    // All buy buttons start hidden; CarNumber below shows the one for the chosen slot if it is not
    // owned.
    purchase[k - 2]->set_shown(false);
    LocBtn[k - 2]->set_shown(!owned);
  }
  if (store().get_int(keys::kPaintSetUp) == 0) {
    store().set_int(keys::kPaintSetUp, 1);
    store().set_int(keys::kPaintSlot, 1);
  }
  int slot = store().get_int(keys::kPaintSlot);
  if (slot < 1 || slot > kPaintSlots)
    log().write("Paint: slot " + std::to_string(slot) + " is not one of the 5; no slot is current");
  carNumber = slot;
  carNumberIndex = slot;
  // Painted as owned so that both trucks wear the saved slot. CarNumber would paint only the
  // preview if that slot were not owned.
  if (slot >= 1 && slot <= kPaintSlots) PaintSlot(slot, true);
  log().write(std::to_string(slot));
  CarNumber(carNumber);
}

void Store1::CarNumber(int Num) {
  // A saved slot outside 1 ... 5 ends here, with the buttons and labels left alone.
  if (Num < 1 || Num > kPaintSlots) return;
  carNumber = Num;
  for (auto& b : purchase) b->set_shown(false);
  if (Owned(Num)) {
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    SelectBtn->set_shown(true);
    MakeCurrent(Num);
    PaintSlot(Num, true);
  } else {
    coinstext->set_shown(true);
    CoinsCars->text = std::to_string(kSlotPrice);
    SelectBtn->set_shown(false);
    // Slot 1 has no entry in these lists, so this branch relies on paint_slot_owned reporting slot
    // 1 as owned.
    purchase[Num - 2]->set_shown(true);
    LocBtn[Num - 2]->set_shown(true);
    // Not owned: its colour on the preview truck only.
    PaintSlot(Num, false);
  }
}

// carNumberIndex is what Paintclose goes back to, so it changes only for owned slots or right
// after a purchase.
void Store1::MakeCurrent(int k) {
  carNumberIndex = k;
  store().set_int(keys::kPaintSlot, k);
}

void Store1::BuyMethod() {
  int k = carNumber;
  if (k < 2 || k > kPaintSlots || Owned(k)) return;
  // Nothing is unlocked unless the payment succeeds; the preview goes on wearing the slot's
  // colour.
  if (!pay(store(), kSlotPrice)) {
    notEnoughMsg->set_shown(true);
    return;
  }
  CoinsCars->text.clear();
  coinstext->set_shown(false);
  TotalCoins->text = std::to_string(store().get_int(keys::kCoins));
  purchase[k - 2]->set_shown(false);
  LocBtn[k - 2]->set_shown(false);
  SelectBtn->set_shown(true);
  store().set_int(keys::paint_slot(k), 1);
  MakeCurrent(k);
  PaintSlot(k, true);
}

void Store1::PaintFun(const std::string& truckpaintdummy) {
  // A colour tried on: the preview truck wears it, the player's truck keeps
  // the paint of its slot.
  truckpaint = truckpaintdummy;
  // An unknown name leaves the preview as it is. No slot is changed or saved here.
  if (int entry = paint_of(truckpaint); entry >= 0) PaintLocked(Paint[entry]);
}

void Store1::PaintSlot(int slot, bool owned) {
  int entry = paint_of_slot(slot);
  const engine::MaterialPtr& m = entry >= 0 ? Paint[entry] : Stock;
  // Without a material nobody is repainted and lastUnlockColor keeps its value.
  if (!m) return;
  if (owned) {
    PaintAll(m);
    // Entry 2 is stored as 3; the stock paint, entry -1, becomes 0.
    lastUnlockColor = entry + 1;
  } else {
    PaintLocked(m);
  }
}

// Includes the preview pair, so a colour tried on earlier does not linger there.
void Store1::PaintAll(const engine::MaterialPtr& m) {
  put_on(*TruckBody, m);
  put_on(*TruckBodyLock, m);
  put_on(*TruckHead, m);
  put_on(*TruckHeadLock, m);
}

void Store1::PaintLocked(const engine::MaterialPtr& m) {
  put_on(*TruckBodyLock, m);
  put_on(*TruckHeadLock, m);
}

// With slot 2 current and locked slot 4 on show, both trucks return to slot 2's paint, while
// carNumber stays 4.
void Store1::Paintclose() {
  // The trucks go back to the paint in use.
  if (carNumberIndex >= 1 && carNumberIndex <= kPaintSlots) PaintSlot(carNumberIndex, true);
}

void Store1::ok() { notEnoughMsg->set_shown(false); }

}  // namespace game
