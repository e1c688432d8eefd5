/*
 * Assembles the shop screen around one trucksCustom script: the kind buttons, the part strip, the
 * price tag with buy and select, and the notice for too few coins. The script is created early
 * because the part strip, the swatches and the button handlers are bound to it, and its fields are
 * filled once the widgets they refer to exist. A shared record of the open kind then steers the
 * handlers: which try-on is reverted, which buy method runs and which hint is shown.
 */
#include "scenes/garage/parts_shop_panel.h"

#include <memory>
#include <string>

#include "engine/render/colour.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/cameras/turntable_camera_script.h"
#include "game/customization/trucks_custom.h"
#include "scenes/build/message_panel.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/parts_shop_pieces.h"
#include "scenes/garage/shop_stage.h"

#include "scenes/build/ui_builder.h"
#include "scenes/garage/part_kinds_ui.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Ref;
using game::trucksCustom;

// Which kind is open, shared by the buttons' handlers.
struct OpenKind {
  // -1 means no kind has been opened yet; the handlers test for it before indexing kHandlers.
  int kind = -1;
};

}  // namespace

PartsShopPanel build_parts_shop(UiBuilder& ui, Entity& canvas, ShopStage& stage) {
  engine::Scene& scene = ui.scene();
  PartsShopPanel out;
  Entity& screen = ui.screen(canvas, "PartsShop");
  out.screen = &screen;

  // --- Kinds down the left edge; the script's first child is the ornaments'
  // "NEW" badge, which an ornament purchase takes away ---
  constexpr float kKindStep = 92.0f;
  Entity& kinds =
      dock(scene, screen, "PartKinds", {0, 0.5f}, {16, 20}, {300, kKindStep * kPartKindsUi + 20});
  kinds.add<engine::Image>("panel").colour = look::kPanel;
  Entity& script_e = scene.create("PartsShopScript", &kinds);
  script_e.add<engine::Rect>().fill_parent();
  auto& shop = script_e.add<trucksCustom>();
  out.shop = &shop;
  // Centre of the first button, measured from the middle of the dock: with seven kinds it is 322 -
  // 46 = 276, and each next button sits 92 lower, down to -276.
  float top = (kKindStep * kPartKindsUi) * 0.5f - kKindStep * 0.5f;
  {
    // Row 6 is the ornaments' button, at 276 - 552 = -276 with seven kinds; the extra 28 lifts the
    // badge to that button's upper right corner.
    auto& badge = ui.picture(script_e, "OrnamentsBadge", "pill", {112, top - kKindStep * 6 + 28},
                             {76, 34}, look::kGold);
    badge.catches_pointer = false;
    ui.text(badge.entity(), "Text", "NEW", {0, 0}, {76, 34}, 22, look::kPanelSolid);
  }

  PartItems items = build_part_items(ui, screen, shop);
  engine::Label& hint = *items.hint;
  const std::vector<Entity*>& containers = items.boxes;

  // --- Price, buy and select at the bottom right, above the strip in portrait ---
  Entity& actions = dock(scene, screen, "PartActions", {1, 0}, {-16, 222}, {380, 230});
  auto& tag = ui.node(actions, "PartPriceTag", {0, 62}, {360, 90});
  tag.add<engine::Image>("pill").colour = look::kPanelSolid;
  tag.set_shown(false);
  ui.picture(tag, "Icon", "coins", {-130, 0}, {64, 64});
  auto& price = ui.text(tag, "PartPrice", "", {30, 0}, {260, 80}, 50, look::kGold);
  auto& buy = ui.button(actions, "PartBuyButton", "BUY", {0, -55}, {360, 110}, look::kGo, "cart");
  buy.entity().set_shown(false);
  // Select takes the same spot as buy, so showing both would stack one on the other.
  auto& select = ui.button(actions, "PartSelectButton", "SELECT", {0, -55}, {360, 110},
                           look::kAccent, "check");
  select.entity().set_shown(false);

  build_try_paint_and_stations(ui, screen, shop);

  MessagePanel short_of =
      message_panel(ui, screen, "PartsNotEnough", "PartsNotEnoughOk", "NOT ENOUGH COINS",
                    look::kStop, "Finish city missions to earn coins\nfor this part.");
  // short_of is a local that ends with this function, so the handler keeps a Ref of its own.
  Ref<Entity> short_ref(*short_of.panel);
  short_of.ok->on_click([short_ref] { short_ref->set_shown(false); });
  out.not_enough_ok = short_of.ok;

  // --- Fields ---
  for (game::truckObj* r : stage.records) shop.trucks.push_back(*r);
  // Keeps the stage's order, so campos runs grille, overview, interior, hood.
  for (Entity* s : stage.stations) shop.campos.push_back(*s);
  shop.selctBtn = select.entity();
  shop.buyBtn = buy.entity();
  shop.notenough = *short_of.panel;
  shop.cam = *stage.camera;
  shop.priceimage = tag;
  shop.camera1 = *stage.turntable;
  shop.priceobj = price;

  // --- Kind buttons: the one open puts its try-on back before the next opens ---
  auto open = std::make_shared<OpenKind>();
  Ref<Entity> tag_ref(tag), buy_ref(buy.entity()), select_ref(select.entity());
  Ref<engine::Label> hint_ref(hint);
  std::vector<Ref<Entity>> boxes;
  // The handlers outlive containers, which refers to the local items, so they capture a copy of
  // this list instead.
  for (Entity* c : containers) boxes.emplace_back(*c);
  // open is held by shared pointer, so this sees whichever kind was opened last, long after the
  // build. It leaves open->kind as it is.
  out.leave = [open, &shop] {
    if (open->kind >= 0) (shop.*kHandlers[open->kind].revert)();
  };
  for (int k = 0; k < kPartKindsUi; ++k) {
    const PartKindUi& kind = kPartKindUi[k];
    auto& b = ui.button(kinds, std::string(kind.id) + "Kind", kind.caption,
                        {0, top - kKindStep * float(k)}, {280, 80}, look::kPlain);
    b.on_click(
        [open, k, &shop, boxes, tag_ref, buy_ref, select_ref, hint_ref] {
          // Must come before open->kind changes, since it needs the old kind. Pressing the kind
          // that is already open reverts its try-on too.
          if (open->kind >= 0) (shop.*kHandlers[open->kind].revert)();
          open->kind = k;
          for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->set_shown(int(i) == k);
          tag_ref->set_shown(false);
          buy_ref->set_shown(false);
          select_ref->set_shown(false);
          hint_ref->text = k >= kCurtainKind ? "FITS EVERY TRUCK ONCE BOUGHT"
                                             : "TAP A PART TO TRY IT ON THIS TRUCK";
          shop.setPanel(kPartKindUi[k].panel);
        },
        &shop);
  }

  // Curtains and ornaments are bought through their own handlers, and their
  // price tag follows the buy button.
  buy.on_click(
      [open, &shop, tag_ref, buy_ref] {
        // Any kind below kCurtainKind, and -1 as well, ends in the plain buy().
        if (open->kind == kCurtainKind)
          shop.curtainsBuy();
        else if (open->kind == kOrnamentKind)
          shop.monamentsBuy();
        else
          shop.buy();
        // Read after the purchase call, so the tag takes the state in which that call left the buy
        // button.
        if (open->kind >= kCurtainKind) tag_ref->set_shown(buy_ref->shown_self());
      },
      &shop);
  select.on_click(
      [open, &shop, hint_ref] {
        shop.select();
        hint_ref->text = open->kind >= kCurtainKind ? "YOURS: IT FITS EVERY TRUCK"
                                                    : "SELECTED: IT STAYS ON THIS TRUCK";
      },
      &shop);
  // The badge draws over the kind buttons: the script's group goes last.
  script_e.set_parent(nullptr, false);
  script_e.set_parent(&kinds, false);
  // Adds one more handler to each curtain and ornament button, after the view and price handlers
  // from build_part_items, so that the tag copies the buy button's state once those have run.
  // get<Button>() is used unchecked: every child of these boxes must be a button, which holds as
  // build_part_items puts nothing else directly in them.
  for (int k = kCurtainKind; k < kPartKindsUi; ++k)
    for (size_t i = 0; i < containers[k]->child_count(); ++i)
      containers[k]
          ->child(static_cast<long long>(i))
          .get<engine::Button>()
          ->on_click([tag_ref, buy_ref] { tag_ref->set_shown(buy_ref->shown_self()); }, &shop);
  return out;
}

}  // namespace scenes
