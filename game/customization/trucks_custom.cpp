/*
 * Runs the part shop for the truck chosen in the store. A part button calls a view method, which
 * shows the item on the truck and keeps its number in a view field; buy() and select() later read
 * that field for the kind named by currentCustomPanel, so setPanel must come first. The five
 * per-truck kinds share view, buy_kind and revert, while curtains and ornaments use the shared
 * variants, whose keys carry no truck number.
 */
#include "game/customization/trucks_custom.h"

#include <string_view>

#include "engine/render/colour.h"
#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/customization/part_kinds.h"
#include "game/customization/store.h"

namespace game {

bool trucksCustom::grillpos = false;
bool trucksCustom::originalpos = false;
bool trucksCustom::interiorpos = false;
bool trucksCustom::hoodpos = false;

namespace {

// The panel names the part panels pass to setPanel, by kind.
constexpr std::string_view kPanelNames[kPartKindCount] = {"hoods", "grills", "steelframe",
                                                          "headlight", "ilights"};

// Valid items run from 0 to count - 1: with four parts 3 passes, while 4 and -1 fail.
bool in_list(int item, const truckObj::Parts& parts) { return item >= 0 && item < parts.count(); }

}  // namespace

// carNumber counts from 1 and the list from 0, so truck 3 is entry 2. It must lie within 1 to
// trucks.count().
int trucksCustom::truck_index() const { return store::carNumber - 1; }

truckObj& trucksCustom::current_truck() const { return *trucks[truck_index()]; }

void trucksCustom::on_start() {
  clock().set_time_scale(1);
  // Every truck's saved look, kind by kind.
  for (int k = 0; k < kPartKindCount; ++k) {
    const PartKind& kind = part_kind(k);
    for (int t = 0; t < trucks.count(); ++t) {
      const auto& parts = (*trucks[t]).*kind.parts;
      report_odd_locks(store(), log(), kind, t, static_cast<int>(parts.count()));
      apply_saved_choice(store(), log(), kind, t, parts);
    }
  }
}

// Refreshes the lock icons of every kind, not just the one opened. The child position serves as
// item number, so the buttons must stand in the same order as the parts. With a name outside the
// five, buy() and select() do nothing.
void trucksCustom::setPanel(const std::string& panelName) {
  currentCustomPanel = panelName;
  int t = truck_index();
  for (int k = 0; k < kPartKindCount; ++k) {
    const PartKind& kind = part_kind(k);
    engine::Entity& container = *hoodsPanelButtons[k];
    for (size_t i = 0; i < container.child_count(); ++i) {
      bool owned = part_owned(store(), kind, static_cast<int>(i), t);
      container.child(static_cast<long long>(i)).child(0).set_shown(!owned);
    }
  }
}

void trucksCustom::offer_select(bool owned) {
  if (owned) {
    selctBtn->set_shown(true);
    buyBtn->set_shown(false);
    priceimage->set_shown(false);
  } else {
    buyBtn->set_shown(true);
    selctBtn->set_shown(false);
    priceimage->set_shown(true);
  }
}

// Previews an item without saving anything. view_field is the caller's own field for this kind,
// passed by reference so that a later buy or select acts on the item last shown.
void trucksCustom::view(int k, int item, int& view_field) {
  const PartKind& kind = part_kind(k);
  const truckObj::Parts& parts = current_truck().*kind.parts;
  // A button for an item this truck does not carry changes nothing: the view
  // field must never name a part the buy button could then charge for.
  if (!in_list(item, parts)) {
    log().write(std::string("trucksCustom: no ") + kind.name + " " + std::to_string(item) +
                " on truck " + std::to_string(truck_index()));
    return;
  }
  view_field = item;
  hide_all(parts);
  parts[item]->set_shown(true);
  offer_select(part_owned(store(), kind, item, truck_index()));
}

void trucksCustom::hoods(int hoodCount) { view(kHoods, hoodCount, hoodView); }
void trucksCustom::grilllights(int grillCount) { view(kGrillLights, grillCount, grillView); }
void trucksCustom::steelframe(int steelframeCount) {
  view(kSteelFrames, steelframeCount, steelView);
}
void trucksCustom::truckheadlights(int headlightCount) {
  view(kHeadlightFrames, headlightCount, headlightview);
}
void trucksCustom::interiorlights(int lightCount) {
  view(kInteriorLights, lightCount, Ilightsview);
}

// v is the item last viewed, so item 2 costs 100 * 2 + 100 = 300. When pay refuses, the message
// appears and no lock is written.
void trucksCustom::buy_kind(int k, int v) {
  const PartKind& kind = part_kind(k);
  // The part and its price land together, before any interface step that a
  // short scene list could cut off.
  if (!pay(store(), price_of(v))) {
    notenough->set_shown(true);
    priceimage->set_shown(true);
    return;
  }
  // The key is built from item and truck, so the purchase counts for this truck alone; the value
  // written is the kind's own code.
  store().set_int(kind.lock(v, truck_index()), kind.code);
  selctBtn->set_shown(true);
  buyBtn->set_shown(false);
  hoodsPanelButtons[k]->child(v).child(0).set_shown(false);
  priceimage->set_shown(false);
}

void trucksCustom::hoodBuy() { buy_kind(kHoods, hoodView); }
void trucksCustom::grillBuy() { buy_kind(kGrillLights, grillView); }
void trucksCustom::stelframeBuy() { buy_kind(kSteelFrames, steelView); }
void trucksCustom::headlightBuy() { buy_kind(kHeadlightFrames, headlightview); }
void trucksCustom::interiorlightsBuy() { buy_kind(kInteriorLights, Ilightsview); }

// The names differ from each other, so a press makes at most one purchase.
void trucksCustom::buy() {
  if (currentCustomPanel == "hoods") hoodBuy();
  if (currentCustomPanel == "grills") grillBuy();
  if (currentCustomPanel == "steelframe") stelframeBuy();
  if (currentCustomPanel == "headlight") headlightBuy();
  if (currentCustomPanel == "ilights") interiorlightsBuy();
}

void trucksCustom::select() {
  // The order must match kPanelNames and the kind numbers, since one index k picks the name, the
  // view and the store key.
  const int views[kPartKindCount] = {hoodView, grillView, steelView, headlightview, Ilightsview};
  for (int k = 0; k < kPartKindCount; ++k)
    if (currentCustomPanel == kPanelNames[k])
      store().set_int(part_kind(k).current(truck_index()), views[k]);
}

// Ends a preview: the whole list is hidden first, because the viewed part may not be the saved
// one, and then the saved choice is applied as in on_start.
void trucksCustom::revert(int k) {
  const PartKind& kind = part_kind(k);
  const truckObj::Parts& parts = current_truck().*kind.parts;
  hide_all(parts);
  apply_saved_choice(store(), log(), kind, truck_index(), parts);
}

void trucksCustom::hoodsNotSelected() { revert(kHoods); }
void trucksCustom::grillsNotSelected() { revert(kGrillLights); }
void trucksCustom::steelframeNotSelected() { revert(kSteelFrames); }
void trucksCustom::headlightNotSelected() { revert(kHeadlightFrames); }
void trucksCustom::interiorlightsNotSelected() { revert(kInteriorLights); }

// Curtains and ornaments: owned once for every truck, no saved choice.

void trucksCustom::view_shared(truckObj::Parts truckObj::*list, std::string (*lock)(int), int item,
                               int& view_field) {
  // list picks the truck's part list, and lock builds the store key from the item alone, which is
  // why one purchase holds for every truck.
  const truckObj::Parts& parts = current_truck().*list;
  if (!in_list(item, parts)) return;
  view_field = item;
  hide_all(parts);
  parts[item]->set_shown(true);
  bool owned = store().get_int(lock(item)) == 1;
  selctBtn->set_shown(owned);
  buyBtn->set_shown(!owned);
}

void trucksCustom::interiorcuratains(int CurtainCount) {
  view_shared(&truckObj::curtains, keys::curtains_lock, CurtainCount, curatinsview);
}
void trucksCustom::interiormonumants(int MonumantsCount) {
  view_shared(&truckObj::monuments, keys::monumant_lock, MonumantsCount, monumantsview);
}

// Returns whether the price was paid, so a caller can tie further steps to a completed purchase,
// as monamentsBuy does.
bool trucksCustom::buy_shared(std::string (*lock)(int), int v) {
  if (!pay(store(), price_of(v))) {
    notenough->set_shown(true);
    return false;
  }
  store().set_int(lock(v), 1);
  selctBtn->set_shown(true);
  buyBtn->set_shown(false);
  return true;
}

void trucksCustom::curtainsBuy() { buy_shared(keys::curtains_lock, curatinsview); }

void trucksCustom::monamentsBuy() {
  if (buy_shared(keys::monumant_lock, monumantsview)) entity().child(0).set_shown(false);
}

void trucksCustom::revert_shared(truckObj::Parts truckObj::*list, std::string (*lock)(int),
                                 std::string_view revert_key) {
  const truckObj::Parts& parts = current_truck().*list;
  hide_all(parts);
  // The saved item returns only if this truck carries it and its lock reads 1. A saved 2 on a
  // truck with two entries fails in_list, so nothing is shown.
  int c = store().get_int(revert_key);
  if (in_list(c, parts) && store().get_int(lock(c)) == 1) parts[c]->set_shown(true);
}

void trucksCustom::curtainsNotSelected() {
  revert_shared(&truckObj::curtains, keys::curtains_lock, keys::kRevertCurtain);
}
void trucksCustom::monumentsNotSelected() {
  revert_shared(&truckObj::monuments, keys::monumant_lock, keys::kRevertOrnament);
}

// A code that does not parse leaves the paint as it is, while a truck without a main body throws,
// naming the truck.
void trucksCustom::colorSlect(const std::string& colorCode) {
  auto colour = engine::Colour::parse_html(colorCode);
  if (!colour) return;
  truckObj& truck = current_truck();
  if (!truck.mainBody) throw engine::MissingReference("mainBody of truck " + truck.entity().name());
  truck.mainBody->set_colour(*colour);
}

// Item "3" shows 400 and "12" shows 1300. At most three characters, digits only, are let through,
// so stoi can neither fail nor overflow.
void trucksCustom::ButtonFunctionprice(const std::string& button) {
  // "0" ... "3" as the buttons have always passed; later items show their own
  // price too, so the label never shows less than the buy takes.
  if (button.empty() || button.size() > 3) return;
  for (char ch : button)
    if (ch < '0' || ch > '9') return;
  priceobj->text = std::to_string(price_of(std::stoi(button)));
}

// Raises one camera flag per known button; an unknown name leaves the flags and the camera script
// untouched.
void trucksCustom::ButtonFunctioncam(const std::string& button) {
  bool* flag = nullptr;
  bool turntable = true;
  if (button == "grillbtn") {
    flag = &grillpos;
  } else if (button == "originalposbtn") {
    flag = &originalpos;
  } else if (button == "interiorcam") {
    flag = &interiorpos;
    turntable = false;  // inside the cab the truck must hold still
  } else if (button == "hoodcam") {
    flag = &hoodpos;
  } else {
    return;
  }
  *flag = true;
  camera1->set_enabled(turntable);
}

}  // namespace game
