/*
 * Builds the CLASSIC shop's screen and wires it to the customizationscript it adds there. Taps on
 * parts go through a table of the script's member functions indexed by part kind, and the script
 * is handed the locks, buy buttons, labels, meshes and camera spots it works on. Two pieces of
 * state are shared between click handlers through shared_ptr, the list of paint buy buttons and
 * the index of the open kind, because the handlers outlive the build call.
 */
#include "scenes/garage/classic_shop_panel.h"

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/paint.h"
#include "game/customization/customizationscript.h"
#include "scenes/build/message_panel.h"
#include "scenes/garage/classic_shop_pieces.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/shop_stage.h"

#include "scenes/build/ui_builder.h"
#include "scenes/garage/paint_follower.h"
#include "scenes/garage/part_kinds_ui.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Ref;
using game::customizationscript;

using Preview = void (customizationscript::*)(const std::string&);
using Buy = void (customizationscript::*)();

// Each kind's preview and purchase handlers and the names its buttons pass,
// in the kinds' order (curtains are free: no purchase).
struct KindHandlers {
  // Gets the tapped item's name as its argument, so one handler serves every item of the kind.
  Preview preview;
  // Takes no item, so the script must already know which part is meant. Null where there is
  // nothing to buy, and callers test for that first.
  Buy buy;
  const char* prefix;  // "hood" gives "hood1" ..., "btn" gives "btn1" ...
  // The script's list that receives this kind's lock pictures; null leaves the items without
  // locks.
  customizationscript::Objects customizationscript::*locks;
};
// Row k must describe the same kind as kPartKindUi[k], since both are read with one index. The
// handlers share their types, so swapped rows would still compile and a HOODS tap would reach
// another kind's handler. A row left out would become null pointers, prefix included.
const KindHandlers kHandlers[kPartKindsUi] = {
    {&customizationscript::ButtonFunctionhood, &customizationscript::BuyMethodhoods, "hood",
     &customizationscript::lockhoods},
    {&customizationscript::ButtonFunctiongrilllights, &customizationscript::BuyMethodgrills, "btn",
     &customizationscript::lockgrilllights},
    {&customizationscript::ButtonFunctionsteelframes,
     &customizationscript::BuyMethodsteelgrillframe, "btn", &customizationscript::locksteelframe},
    {&customizationscript::ButtonFunctionheadlightframe, &customizationscript::BuyMethodheadlights,
     "btn", &customizationscript::lockheadlights},
    {&customizationscript::ButtonFunctiointeriorlights,
     &customizationscript::BuyMethodinteriorlights, "btn",
     &customizationscript::lockinteriorlights},
    {&customizationscript::ButtonFunctiongcurtains, nullptr, "btn", nullptr},
    {&customizationscript::ButtonFunctionmonumants, &customizationscript::BuyMethodmounumats, "btn",
     &customizationscript::lockmonumants},
};

}  // namespace

// The returned pointers refer to objects that live in the scene, and the click handlers keep a
// reference to the script, so neither depends on this call's locals. The coins label is made by
// the caller and becomes the script's TotalCoins.
ClassicShopPanel build_classic_shop(UiBuilder& ui, Entity& canvas, ShopStage& stage,
                                    engine::Label& coins) {
  engine::Scene& scene = ui.scene();
  ClassicShopPanel out;
  Entity& screen = ui.screen(canvas, "ClassicShop", false);
  auto& shop = screen.add<customizationscript>();
  out.screen = &screen;
  out.shop = &shop;

  // Still empty when the paint slots are built. Their handlers share the list itself, so they see
  // the buy buttons added further down.
  auto buys_ref = std::make_shared<std::vector<Ref<Entity>>>();
  build_classic_paint_slots(ui, screen, shop, stage, buys_ref);

  // --- Kinds on the left, their parts along the bottom ---
  constexpr float kKindStep = 92.0f;
  Entity& kinds = dock(scene, screen, "ClassicKinds", {0, 0.5f}, {16, 20},
                       {300, kKindStep * kPartKindsUi + 20});
  kinds.add<engine::Image>("panel").colour = look::kPanel;
  Entity& strip = dock(scene, screen, "ClassicItems", {0.5f, 0}, {0, 16}, {1040, 190});
  strip.add<engine::Image>("panel").colour = look::kPanel;
  ui.text(strip, "ClassicHint", "FREE PARTS FOR THE STOCK PAINT", {0, 70}, {1000, 40}, 30,
          look::kMuted);
  std::vector<Ref<Entity>> boxes;
  for (int k = 0; k < kPartKindsUi; ++k) {
    const PartKindUi& kind = kPartKindUi[k];
    const KindHandlers& h = kHandlers[k];
    std::string id = std::string("Classic") + kind.id;
    // Every kind's box sits at the same place on the strip, so they start hidden and a kind button
    // shows one at a time.
    Entity& box = ui.node(strip, id + "Items", {0, -22}, {1020, 130});
    box.set_shown(false);
    // Centres the row, with items 128 apart. Four items start at -192 and end at 192; eight run
    // from -448 to 448 and, at 120 wide, reach 508, just inside the box's half width of 510.
    float x0 = -(kind.count - 1) * 64.0f;
    for (int i = 0; i < kind.count; ++i) {
      auto& b = ui.button(box, id + "Item" + std::to_string(i + 1), "", {x0 + 128.0f * float(i), 0},
                          {120, 120}, look::kPanelLight);
      if (h.locks) {
        auto& lock = ui.picture(b.entity(), "Lock", "lock", {36, 36}, {44, 44}, look::kGold);
        // The picture lies over a corner of the button; a tap on it should still reach the button.
        lock.catches_pointer = false;
        (shop.*h.locks).push_back(lock.entity());
      }
      ui.text(b.entity(), "Number", std::to_string(i + 1), {0, 12}, {110, 60}, 44);
      ui.text(b.entity(), "Name", kind.items[i], {0, -34}, {116, 30}, 19, look::kMuted);
      // Copied so that the handler holds the member pointer itself. Item 2 of the hoods then calls
      // ButtonFunctionhood with "hood2".
      Preview preview = h.preview;
      b.on_click_with([&shop, preview](const std::string& n) { (shop.*preview)(n); },
                      h.prefix + std::to_string(i + 1), &shop);
    }
    boxes.emplace_back(box);
  }

  // --- Paint price, buy and in-use mark, and the parts' fit button ---
  Entity& actions = dock(scene, screen, "ClassicActions", {1, 0}, {-16, 222}, {380, 340});
  // Shares its place with the in-use mark below, so the two are meant to be shown in turn.
  auto& tag = ui.node(actions, "PaintPriceTag", {0, 115}, {360, 90});
  tag.add<engine::Image>("pill").colour = look::kPanelSolid;
  tag.set_shown(false);
  ui.picture(tag, "Icon", "coins", {-130, 0}, {64, 64});
  auto& slot_price = ui.text(tag, "PaintPrice", "", {30, 0}, {260, 80}, 50, look::kGold);
  auto& in_use = ui.node(actions, "PaintInUse", {0, 115}, {360, 90});
  in_use.add<engine::Image>("pill").colour = look::kGo;
  ui.text(in_use, "Text", "PAINT IN USE", {0, 0}, {340, 80}, 40);
  // One buy button for each slot from 2 to 5, stacked on one spot and hidden. They all call the
  // same purchase method without a slot number, so the script relies on the slot last passed to
  // CarNumber. Slot 2's button is entry 0 of purchase.
  for (int k = 2; k <= 5; ++k) {
    auto& b = ui.button(actions, "BuyPaint" + std::to_string(k), "BUY PAINT", {0, 5}, {360, 110},
                        look::kGo, "cart");
    b.entity().set_shown(false);
    b.on_click([&shop] { shop.BuyMethodpaint(); }, &shop);
    shop.purchase.push_back(b.entity());
    buys_ref->emplace_back(b.entity());
  }
  // The open kind's index, written by the kind buttons and read by the fit button; -1 until a kind
  // is picked.
  auto open = std::make_shared<int>(-1);
  auto& fit = ui.button(actions, "ClassicFitButton", "FIT PART", {0, -115}, {360, 110},
                        look::kAccent, "check");
  fit.entity().set_shown(false);
  fit.on_click(
      [open, &shop] {
        // Both tests are needed: -1 would index before the table, and the curtains row has no
        // purchase method to call.
        if (*open >= 0 && kHandlers[*open].buy) (shop.*kHandlers[*open].buy)();
      },
      &shop);
  Ref<Entity> fit_ref(fit.entity());
  for (int k = 0; k < kPartKindsUi; ++k) {
    // Stacks the kinds downwards around the panel's middle: 92 * 7 / 2 = 322, so kind 0 sits at
    // 322 - 46 = 276, kind 3 at 0 and kind 6 at -276.
    auto& b = ui.button(kinds, std::string("Classic") + kPartKindUi[k].id + "Kind",
                        kPartKindUi[k].caption,
                        {0, (kKindStep * kPartKindsUi) * 0.5f - kKindStep * (0.5f + float(k))},
                        {280, 80}, look::kPlain);
    // The handler takes its own copy of boxes, so this loop must come after the one that fills the
    // list.
    b.on_click(
        [open, k, boxes, fit_ref] {
          *open = k;
          for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->set_shown(int(i) == k);
          // Curtains hide the fit button, as their purchase entry is null.
          fit_ref->set_shown(kHandlers[k].buy != nullptr);
        },
        &shop);
  }

  build_classic_stations(ui, screen, shop);

  MessagePanel short_of = message_panel(
      ui, screen, "ClassicNotEnough", "ClassicNotEnoughOk", "NOT ENOUGH COINS", look::kStop,
      "A paint slot costs " + std::to_string(game::kPaintSlotPrice) + " coins.");
  Ref<Entity> short_ref(*short_of.panel);
  // The same OK button is also returned, so that the garage's Escape key can press it.
  short_of.ok->on_click([short_ref] { short_ref->set_shown(false); });
  out.not_enough_ok = short_of.ok;

  // --- Fields ---
  shop.mat.push_back(std::make_shared<engine::Material>("ClassicRed", glm::vec4(1, 0, 0, 1)));
  shop.mat.push_back(std::make_shared<engine::Material>("ClassicBlue", glm::vec4(0, 0, 1, 1)));
  // Slot 1 is the stock paint and costs nothing. Prices start at slot 1, so slot k is entry k - 1,
  // unlike purchase, which starts at slot 2.
  for (int k = 1; k <= game::kPaintSlots; ++k)
    shop.paintprice.push_back(k == 1 ? 0 : game::kPaintSlotPrice);
  // The one classic body is entered once per garage truck, so any truck index in that range leads
  // to the same renderer.
  for (int t = 0; t < kGarageTrucks; ++t) shop.truck.push_back(*stage.classic_body);
  for (auto* r : stage.classic_paintwork) shop.hood.push_back(*r);
  fill_old_shop_parts(shop, stage.classic_parts);
  for (Entity* s : stage.stations) shop.campos.push_back(*s);
  shop.cam = *stage.camera;
  // The script's field names don't match their use here: CoinsCars is the paint price label,
  // SelectBtn the in-use mark and coinstext the whole price tag.
  shop.CoinsCars = slot_price;
  shop.TotalCoins = coins;
  shop.notEnoughMsg = *short_of.panel;
  shop.SelectBtn = in_use;
  shop.coinstext = tag;

  // The script's truck list holds only the body renderer, so the follower carries its material to
  // the remaining paintwork.
  auto& follow = stage.classic.root->add<PaintFollower>();
  follow.source = *stage.classic_body;
  for (auto* r : stage.classic_paintwork) follow.followers.push_back(*r);
  return out;
}

}  // namespace scenes
