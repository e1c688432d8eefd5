/*
 * Runs the truck and hood shop on two static indexes and the ownership flags in the store, where 1
 * means owned. Browsing and buying change an index or a flag, then SetVehicle or Sethoods redraws
 * the matching controls from the store. The level scripts ask WornHood and its truck counterpart,
 * which check index and ownership again, because browsing can leave an unowned item on show.
 */
#include "game/career/vehicle_selection.h"

#include <string>

#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/core/money.h"

namespace game {

int VehicleSelection::_index = 0;
int VehicleSelection::hoodindex = 0;

namespace {
constexpr const char* kOwned = "Owned";
}

int VehicleSelection::DrivenTruck(const engine::Store& saved, int count) {
  bool valid = _index >= 0 && _index < count;
  // The range test comes first, so no key is looked up for an index outside the list. With _index
  // 2 of 3 trucks, an owned truck gives 2 and an unowned one gives 0.
  return valid && saved.get_int(keys::vehicle(_index)) == 1 ? _index : 0;
}

int VehicleSelection::WornHood(const engine::Store& saved, int count) {
  bool valid = hoodindex >= 0 && hoodindex < count;
  return valid && saved.get_int(keys::hood(hoodindex)) == 1 ? hoodindex : -1;
}

void VehicleSelection::on_start() {
  clock().set_time_scale(1);
  device().set_keep_awake(true);
  // Written before SetVehicle reads it, so a new save already shows truck 0 as owned.
  store().set_int(keys::vehicle(0), 1);  // the first truck is always the player's
  ShowCash();
  SetVehicle();
  Sethoods();
}

void VehicleSelection::ShowCash() {
  totalCoins->text = std::to_string(store().get_int(keys::kTotalCash));
}

void VehicleSelection::SetVehicle() {
  bool owned = store().get_int(keys::vehicle(_index)) == 1;
  if (owned) {
    price->text = kOwned;
    lockImage->set_shown(false);
    buyButton->set_shown(false);
    selectButton->set_shown(true);
  } else {
    price->text = std::to_string(VehiclePrice[_index]);
    lockImage->set_shown(true);
    buyButton->set_shown(true);
    selectButton->set_shown(false);
  }
  if (priceIcon) priceIcon->set_shown(!owned);
  ShowCash();
  // Hiding every truck first means the previous one need not be remembered.
  DisableAllVehicles();
  Vehicle[_index]->set_shown(true);
}

// The hood's controls only: the select button follows the truck, so a new
// player with an owned first truck and an unowned hood can still go on.
void VehicleSelection::Sethoods() {
  bool owned = store().get_int(keys::hood(hoodindex)) == 1;
  if (owned) {
    hoodvalue->text = kOwned;
    // Hoods have a lock entry each, unlike the trucks' single lockImage, so only the current
    // hood's entry changes.
    lockhoods[hoodindex]->set_shown(false);
    buybtnhoods->set_shown(false);
  } else {
    hoodvalue->text = std::to_string(hoodprice[hoodindex]);
    lockhoods[hoodindex]->set_shown(true);
    buybtnhoods->set_shown(true);
  }
  if (hoodPriceIcon) hoodPriceIcon->set_shown(!owned);
  ShowCash();
  DisableAllhoods();
  hoods[hoodindex]->set_shown(true);
}

void VehicleSelection::DisableAllVehicles() {
  for (auto& v : Vehicle) v->set_shown(false);
}

void VehicleSelection::DisableAllhoods() {
  for (auto& h : hoods) h->set_shown(false);
}

void VehicleSelection::Left() {
  if (_index > 0) --_index;
  SetVehicle();
}

void VehicleSelection::Right() {
  // Browsing stops at the ends: with 3 trucks, index 2 stays 2.
  if (_index < Vehicle.count() - 1) ++_index;
  SetVehicle();
}

void VehicleSelection::Buy() {
  // An owned truck skips the payment, so a repeated press charges nothing.
  if (store().get_int(keys::vehicle(_index)) != 1) {
    // Both writes land in this frame's one commit: never paid without the truck.
    if (pay(store(), VehiclePrice[_index], keys::kTotalCash)) {
      store().set_int(keys::vehicle(_index), 1);
      Panel[1]->set_shown(true);
    } else {
      Panel[0]->set_shown(true);
    }
  }
  // Redrawn after either outcome, which also refreshes the cash total.
  SetVehicle();
}

void VehicleSelection::buyhoods() {
  if (store().get_int(keys::hood(hoodindex)) == 1) return;
  if (pay(store(), hoodprice[hoodindex], keys::kTotalCash)) {
    store().set_int(keys::hood(hoodindex), 1);
    // The buyer is told, as for a truck (when the scene has the message).
    if (Panel.count() > 2) Panel[2]->set_shown(true);
  } else {
    Panel[0]->set_shown(true);
  }
  Sethoods();
}

void VehicleSelection::Ok() {
  Panel[0]->set_shown(false);
  Panel[1]->set_shown(false);
  if (Panel.count() > 2) Panel[2]->set_shown(false);
}

// Nothing is handed over here: the choice travels in the static indexes, which outlive the scene.
void VehicleSelection::SelectVehicle() { load_scene("LevelSelection"); }

void VehicleSelection::Back() { load_scene("MainMenu"); }

}  // namespace game
