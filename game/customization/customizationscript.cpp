/*
 * Runs a garage shop screen: it paints the truck selected in the truck store, sells paint slots
 * for coins and shows one part of a kind at a time. on_start has to come first, because it records
 * the factory colour that slot 1 paints with and loads the saved slot. Picking a slot goes through
 * show_slot, which makes an owned slot current and merely tries on a locked one. For parts that
 * can be bought, the choice button keeps its name in a string, and the matching buy method later
 * turns that name back into an item index to set its flag and remove its lock.
 */
#include "game/customization/customizationscript.h"

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/career/vehicle_selection.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/core/paint.h"
#include "game/customization/store.h"

namespace game {

// Statics outlive the screen object, so a choice kept here is still there when the scene is loaded
// again. Of the ten, this code writes indexno6 (interior light bought) and indexno7 (curtain
// chosen).
int customizationscript::indexno = 0;
int customizationscript::indexno1 = 0;
int customizationscript::indexno2 = 0;
int customizationscript::indexno3 = 0;
int customizationscript::indexno4 = 0;
int customizationscript::indexno5 = 0;
int customizationscript::indexno6 = 0;
int customizationscript::indexno7 = 0;
int customizationscript::indexno8 = 0;
int customizationscript::indexno9 = 0;
int customizationscript::carNumber = 0;
int customizationscript::carNumberIndex = 0;

namespace {

// The item a button name stands for: prefix + 1 ... prefix + count give 0 ...
// count - 1; -1 for any other name.
int item_of(const std::string& name, const std::string& prefix, int count) {
  // With prefix "btn" and count 3, "btn3" gives 2 and "btn4" gives -1. The whole name must match,
  // so "btn03" is no item either.
  for (int i = 0; i < count; ++i)
    if (name == prefix + std::to_string(i + 1)) return i;
  return -1;
}

// The named item alone shown; a name of no item changes nothing.
void show_one(const customizationscript::Objects& items, int index) {
  if (index < 0) return;
  // An index at or past the end of the list matches no entry and hides them all, so the count
  // given to item_of has to agree with the list's length.
  for (int i = 0; i < items.count(); ++i) items[i]->set_shown(i == index);
}

// The order is shared: a name's place here is also its case in colour_value and its index in
// keys::shop_colour. Reordering would make saved flags stand for other colours.
constexpr const char* kColourNames[] = {"red", "blue", "green", "orange"};

}  // namespace

int customizationscript::colour_index(const std::string& name) {
  for (int i = 0; i < 4; ++i)
    if (name == kColourNames[i]) return i;
  return -1;
}

// Expects an index from colour_index or a colour button. Index 3, "orange", is served by the
// default case, and so is any number outside 0 ... 3.
glm::vec4 customizationscript::colour_value(int index) {
  switch (index) {
    case 0:
      return {1, 0, 0, 1};
    case 1:
      return {0, 0, 1, 1};
    case 2:
      return {0, 1, 0, 1};
    default:
      return {1, 0.92156863f, 0.015686275f, 1};  // 255, 235, 4
  }
}

void customizationscript::on_start() {
  clock().set_time_scale(1);
  audio().set_master_volume(1);
  settle_paint_slots(store());
  // k counts list entries and slots start at 2, so entry 0 belongs to slot 2 and entry 3 to slot
  // 5. Slot 1 has neither buy button nor lock. Entries of slots not owned stay as the scene set
  // them until show_slot reaches them.
  for (int k = 0; k < 4; ++k) {
    if (!paint_slot_owned(store(), k + 2)) continue;
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    purchase[k]->set_shown(false);
    LocBtncolors[k]->set_shown(false);
    SelectBtn->set_shown(true);
  }
  // Runs once per save: the flag is set together with slot 1, so later starts keep the slot the
  // player last made current.
  if (store().get_int(keys::kPaintSetUp) == 0) {
    store().set_int(keys::kPaintSetUp, 1);
    store().set_int(keys::kPaintSlot, 1);
  }
  carNumber = carNumberIndex = store().get_int(keys::kPaintSlot);
  if (carNumber < 1 || carNumber > 5)
    log().write("Paint: slot " + std::to_string(carNumber) +
                " is not one of the 5; no slot is current");
  // The coins on show from the first frame, not only after a paint purchase.
  TotalCoins->text = std::to_string(store().get_int(keys::kCoins));
  // Before "::" the compiler looks only for types and namespaces, so this is the truck store's
  // static number and not the inherited store() call. Trucks count from 1 and the list from 0:
  // truck 3 is entry 2.
  int t = store::carNumber - 1;
  // Has to be read before the materials below go on; afterwards it would give a bought colour
  // instead of the factory paint.
  stock_ = truck[t]->material().colour();
  if (store().get_int(keys::shop_colour(0)) == 1) truck[t]->set_material(mat[0]);
  // With both flags set, blue replaces the red just put on. show_slot then paints the current
  // slot's colour over it, unless the saved slot is outside 1 ... 5.
  if (store().get_int(keys::shop_colour(1)) == 1) truck[t]->set_material(mat[1]);
  show_slot();
}

// Keeps the static and the saved key in step. show_slot calls it for owned slots only, so trying
// on a locked slot never changes what is saved.
void customizationscript::make_current(int k) {
  carNumberIndex = k;
  store().set_int(keys::kPaintSlot, k);
}

void customizationscript::show_slot() {
  int k = carNumber;
  // Slot 1 is handled apart because it is free and because purchase and LocBtncolors have no entry
  // for it: k - 2 would be -1.
  if (k == 1) {
    SelectBtn->set_shown(true);
    CoinsCars->text.clear();
    coinstext->set_shown(false);
    make_current(k);
    paint_slot(k);
  } else if (k >= 2 && k <= 5) {
    if (paint_slot_owned(store(), k)) {
      CoinsCars->text.clear();
      coinstext->set_shown(false);
      purchase[k - 2]->set_shown(false);
      LocBtncolors[k - 2]->set_shown(false);
      SelectBtn->set_shown(true);
      make_current(k);
    } else {
      coinstext->set_shown(true);
      CoinsCars->text = std::to_string(kPaintPrice);
      SelectBtn->set_shown(false);
      purchase[k - 2]->set_shown(true);
      LocBtncolors[k - 2]->set_shown(true);
    }
    // Owned, the truck wears it; not owned, it is tried on until bought or left.
    paint_slot(k);
  }
}

void customizationscript::paint_slot(int k) {
  int entry = paint_of_slot(k);
  // A slot without an entry in the paint list takes the factory colour, which is how slot 1 gets
  // its paint.
  paint(entry >= 0 ? kPaintColours[entry].rgba : stock_);
}

void customizationscript::CarNumber(int Num) {
  carNumber = Num;
  log().write("paint slot " + std::to_string(carNumber));
  show_slot();
}

// Buys the slot on show. Payment comes before any flag is written, so a refused payment leaves
// ownership, the current slot and the labels as they were.
void customizationscript::BuyMethodpaint() {
  int k = carNumber;
  if (k < 2 || k > 5) return;
  // A second press after a purchase stops here and costs nothing.
  if (paint_slot_owned(store(), k)) return;
  if (!pay(store(), kPaintPrice)) {
    notEnoughMsg->set_shown(true);
    return;
  }
  CoinsCars->text.clear();
  coinstext->set_shown(false);
  TotalCoins->text = std::to_string(store().get_int(keys::kCoins));
  purchase[k - 2]->set_shown(false);
  LocBtncolors[k - 2]->set_shown(false);
  SelectBtn->set_shown(true);
  store().set_int(keys::paint_slot(k), 1);
  carNumberIndex = k;
  // Works from truckpaint, the last colour button pressed, which need not be the colour of the
  // slot being bought.
  apply_bought_colour();
  store().set_int(keys::kPaintSlot, k);
  // What is bought is the slot's own colour: the one every truck wears now.
  paint_slot(k);
}

// Colours the selected truck's body and every renderer in hood, so the hoods keep matching the
// body whichever one is shown.
void customizationscript::paint(glm::vec4 colour) {
  truck[store::carNumber - 1]->material().set_colour(colour);
  for (auto& r : hood) r->material().set_colour(colour);
}

// The colour follows from the index and the later flag from the name. The two agree only if each
// button passes its own colour name, such as "red" to redbtn.
void customizationscript::preview(int index, const std::string& name) {
  truckpaint = name;
  paint(colour_value(index));
}

void customizationscript::redbtn(const std::string& name) {
  preview(0, name);
  store().set_int(keys::kRedPressed, 1);
}
void customizationscript::bluebtn(const std::string& name) { preview(1, name); }
void customizationscript::greenbtn(const std::string& name) { preview(2, name); }
void customizationscript::orangebtn(const std::string& name) { preview(3, name); }

void customizationscript::apply_bought_colour() {
  int c = colour_index(truckpaint);
  // A name outside the four colours sets no flag; the slot purchase itself goes on.
  if (c < 0) return;
  store().set_int(keys::shop_colour(c), 1);
  log().write(c == 0 ? "purchasered" : c == 1 ? "purchasedblue" : "purchased " + truckpaint);
}

void customizationscript::ButtonFunctionhood(const std::string& name) {
  // The name is kept even when it matches no hood. Buying then finds item -1 and marks nothing,
  // while the hood on show and hoodindex stay as they were.
  hoodaply = name;
  int i = item_of(name, "hood", 4);
  show_one(hoods, i);
  if (i >= 0) VehicleSelection::hoodindex = i;
}

void customizationscript::ButtonFunctiongrilllights(const std::string& name) {
  grills = name;
  show_one(grillights, item_of(name, "btn", 3));
}

void customizationscript::ButtonFunctionsteelframes(const std::string& name) {
  steelgrillframe = name;
  show_one(steelframes, item_of(name, "btn", 3));
}

void customizationscript::ButtonFunctionmonumants(const std::string& name) {
  monumants = name;
  show_one(monuments, item_of(name, "btn", 4));
}

void customizationscript::ButtonFunctionheadlightframe(const std::string& name) {
  headkilights = name;
  show_one(headlightframes, item_of(name, "btn", 4));
}

void customizationscript::ButtonFunctiointeriorlights(const std::string& name) {
  ligtinterior = name;
  show_one(interior_lights, item_of(name, "btn", 8));
}

// Curtains have no buy method in this class, so no name is kept; the choice lives only in
// indexno7.
void customizationscript::ButtonFunctiongcurtains(const std::string& name) {
  int i = item_of(name, "btn", 3);
  show_one(curtains, i);
  if (i >= 0) indexno7 = i;
}

bool customizationscript::may_buy_part() {
  // Parts can be bought only while paint slot 1 is on show. carNumberIndex therefore becomes 1
  // below, and that is the number the callers save.
  if (carNumber != 1) return false;
  if (store().get_int(keys::kCoins) < 0) {
    notEnoughMsg->set_shown(true);
    return false;
  }
  CoinsCars->text.clear();
  coinstext->set_shown(false);
  carNumberIndex = carNumber;
  return true;
}

namespace {

// Marks the item a stored button name stands for as bought: its flag, its lock
// icon gone, and it alone shown. Returns the item, or -1 when the name is none.
int mark_bought(engine::Store& store, const std::string& name, const std::string& prefix, int count,
                std::string (*flag)(int), const customizationscript::Objects& locks,
                const customizationscript::Objects& items) {
  // The index picks the flag, the lock and the item alike, so locks and items need at least count
  // entries in the same order. "btn2" sets flag(1), hides locks[1] and leaves items[1] alone on
  // show.
  int i = item_of(name, prefix, count);
  if (i < 0) return -1;
  store.set_int(flag(i), 1);
  locks[i]->set_shown(false);
  show_one(items, i);
  return i;
}

}  // namespace

void customizationscript::BuyMethodhoods() {
  if (!may_buy_part()) return;
  mark_bought(store(), hoodaply, "hood", 4, keys::hood, lockhoods, hoods);
  store().set_int(keys::kHoodBought, carNumberIndex);
}

void customizationscript::BuyMethodgrills() {
  if (!may_buy_part()) return;
  mark_bought(store(), grills, "btn", 3, keys::shop_grill, lockgrilllights, grillights);
  // Grill lights, steel frames, ornaments and headlight frames share this one key, so it cannot
  // tell which kind was bought; the flag set by mark_bought does. Hoods have a key of their own.
  store().set_int(keys::kPartBought, carNumberIndex);
}

void customizationscript::BuyMethodsteelgrillframe() {
  if (!may_buy_part()) return;
  mark_bought(store(), steelgrillframe, "btn", 3, keys::shop_steel_frame, locksteelframe,
              steelframes);
  store().set_int(keys::kPartBought, carNumberIndex);
}

void customizationscript::BuyMethodmounumats() {
  if (!may_buy_part()) return;
  mark_bought(store(), monumants, "btn", 4, keys::shop_ornament, lockmonumants, monuments);
  store().set_int(keys::kPartBought, carNumberIndex);
}

void customizationscript::BuyMethodheadlights() {
  if (!may_buy_part()) return;
  // One flag per headlight frame: "head0" ... "head3" for buttons 1 ... 4.
  mark_bought(store(), headkilights, "btn", 4, keys::shop_headlight, lockheadlights,
              headlightframes);
  store().set_int(keys::kPartBought, carNumberIndex);
}

void customizationscript::BuyMethodinteriorlights() {
  if (!may_buy_part()) return;
  // One flag per light: "ilights0" ... "ilights7" for buttons 1 ... 8.
  int i = mark_bought(store(), ligtinterior, "btn", 8, keys::shop_interior_light,
                      lockinteriorlights, interior_lights);
  // Interior lights leave the shared part key alone and keep the index here instead: "btn8" gives
  // 7. A name of no item keeps the earlier value.
  if (i >= 0) indexno6 = i;
}

void customizationscript::ButtonFunctioncam(const std::string& button) {
  // Same order as campos: "hoodcam" is entry 3 and takes campos[3]. A name not listed leaves the
  // camera where it is.
  const char* stations[] = {"grillbtn", "originalposbtn", "interiorcam", "hoodcam"};
  for (int i = 0; i < 4; ++i) {
    if (button != stations[i]) continue;
    cam->set_position(campos[i]->position());
    cam->set_rotation(campos[i]->rotation());
  }
}

}  // namespace game
