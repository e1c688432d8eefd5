/*
 * Builds the showroom's interface over the 3D stage: browsing arrows, a truck offer and a hood
 * offer, locks, the select button and three message panels. The way back to mode selection goes to
 * the menu, while every other click goes to the shop, and both are held by reference and must
 * outlive the handlers. Widgets are placed for the landscape reference first, and some then get a
 * second placement for portrait screens. The result gathers pointers to the parts whose state
 * changes later, so the caller can connect them to the shop and the menu.
 */
#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/career/main_menu.h"
#include "game/career/vehicle_selection.h"
#include "scenes/build/materials.h"
#include "scenes/build/message_panel.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/main_menu_screens.h"

namespace scenes {

namespace {

using engine::Entity;

// Lays out one offer around the middle of its 880 wide backing. Caption, icon, price and button
// cover -430 to -270, -258 to -182, -165 to 155 and 190 to 430, so a wider price would run under
// the button.
Offer offer(UiBuilder& ui, Entity& parent, const std::string& kind, const char* caption,
            glm::vec2 at) {
  Offer o;
  o.node = &ui.node(parent, kind + "Offer", at, {880, 200});
  o.node->add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(*o.node, kind + "Caption", caption, {-350, 0}, {160, 50}, 36, look::kMuted);
  o.icon = &ui.picture(*o.node, kind + "PriceIcon", "cash", {-220, 0}, {76, 76}).entity();
  o.price = &ui.text(*o.node, kind + "Price", "", {-5, 0}, {320, 90}, 64, look::kGold,
                     engine::TextAlign::Left);
  // The kind prefixes the other names, but the button's name is chosen here: anything except
  // "Truck" gets the hood's.
  o.buy = &ui.button(*o.node, kind == "Truck" ? "BuyButton" : "BuyHoodButton", "BUY", {310, 0},
                     {240, 110}, look::kGo, "cart");
  return o;
}

}  // namespace

ShowroomScreen build_showroom_screen(UiBuilder& ui, Entity& canvas, game::MainMenu& menu,
                                     game::VehicleSelection& shop) {
  ShowroomScreen out;
  Entity& room = ui.screen(canvas, "Showroom", false);
  Entity& top = ui.node(room, "TopStrip", {0, 0}, {0, 140});
  {
    auto& r = *top.get<engine::Rect>();
    // The position and size given at creation are replaced here: the strip stretches along the top
    // edge, and -70, half its height, keeps it inside the screen.
    r.set_anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    r.set_size_offset({0.0f, 140.0f});
    r.set_anchored_position({0.0f, -70.0f});
  }
  top.add<engine::Image>("").colour = look::kPanelSolid;
  auto& heading = ui.text(room, "Heading", "SHOWROOM", ref(960, 1010), {700, 100}, 68, look::kText);
  // The cash takes the strip's right end on a narrow screen: the heading comes under it.
  portrait_place(heading.entity(), {0.5f, 1.0f}, {0, -205});
  auto& modes_back_from_room =
      ui.icon_button(room, "ModesButton", "arrow_left", ref(90, 1010), 110, look::kPlain);
  modes_back_from_room.on_click([&menu] { menu.BackToModeSelection(); }, &menu);
  ui.icon_button(room, "HomeButton", "home", ref(220, 1010), 110, look::kPlain)
      .on_click([&shop] { shop.Back(); }, &shop);
  ui.icon_button(room, "LeftButton", "arrow_left", ref(110, 690), 140, look::kPanelLight)
      .on_click([&shop] { shop.Left(); }, &shop);
  auto& right =
      ui.icon_button(room, "RightButton", "arrow_right", ref(1200, 690), 140, look::kPanelLight);
  right.on_click([&shop] { shop.Right(); }, &shop);
  portrait_place(right.entity(), {1.0f, 0.5f}, {-110, 150});
  auto& truck_lock = ui.picture(room, "TruckLock", "lock", ref(664, 860), {130, 130});
  portrait_place(truck_lock.entity(), {0.5f, 0.5f}, {0, 420});
  std::vector<Entity*> hood_locks;
  // The locks share one spot and are stored in hood order, so the entry at index i belongs to hood
  // i, although its name counts from 1.
  for (int i = 0; i < kShowroomHoods; ++i) {
    auto& lock =
        ui.picture(room, "HoodLock" + std::to_string(i + 1), "lock", ref(1585, 820), {120, 120});
    lock.entity().set_shown(false);  // only the hood on show gets its lock
    portrait_place(lock.entity(), {0.5f, 0.0f}, {-360, 740});  // by the hood's offer
    hood_locks.push_back(&lock.entity());
  }

  Entity& bar = ui.node(room, "BottomBar", {0, 0}, {0, 440});
  {
    auto& r = *bar.get<engine::Rect>();
    r.set_anchors({0.0f, 0.0f}, {1.0f, 0.0f});
    r.set_size_offset({0.0f, 440.0f});
    r.set_anchored_position({0.0f, 220.0f});
  }
  bar.add<engine::Image>("").colour = look::kPanelSolid;
  // The truck's offer and the hood's, side by side on the bar; stacked over
  // the select button on a portrait screen, each on its own backing.
  Offer truck_offer = offer(ui, room, "Truck", "TRUCK", ref(490, 300));
  // On a portrait screen the offers are centred at 330 and 560 and are 200 high, so they cover 230
  // to 430 and 460 to 660. The second rises above the 440 high bar, and the hood locks at 740
  // start at 680, just over it.
  portrait_place(*truck_offer.node, {0.5f, 0.0f}, {0, 330});
  truck_offer.buy->on_click([&shop] { shop.Buy(); }, &shop);
  Offer hood_offer = offer(ui, room, "Hood", "HOOD", ref(1430, 300));
  portrait_place(*hood_offer.node, {0.5f, 0.0f}, {0, 560});
  hood_offer.buy->on_click([&shop] { shop.buyhoods(); }, &shop);
  auto& select =
      ui.button(room, "SelectButton", "SELECT", ref(960, 115), {560, 130}, look::kAccent, "play");
  select.on_click([&shop] { shop.SelectVehicle(); }, &shop);
  MessagePanel short_cash =
      message_panel(ui, room, "NotEnoughCashPanel", "NotEnoughCashOk", "NOT ENOUGH CASH",
                    look::kStop, "Deliver more trailers to earn the cash\nfor this one.");
  MessagePanel bought =
      message_panel(ui, room, "PurchasedPanel", "PurchasedOk", "TRUCK PURCHASED!", look::kGo,
                    "Your new truck stands in the showroom.\nSelect it and hit the road.");
  MessagePanel hood_bought =
      message_panel(ui, room, "HoodPurchasedPanel", "HoodPurchasedOk", "HOOD PURCHASED!", look::kGo,
                    "Your trucks wear it on the road from now on.");
  // All three OK buttons make the same call, so the shop is not told which message was dismissed.
  for (MessagePanel* m : {&short_cash, &bought, &hood_bought})
    m->ok->on_click([&shop] { shop.Ok(); }, &shop);

  out.panel = &room;
  out.modes_back = &modes_back_from_room;
  out.select = &select;
  out.truck_lock = &truck_lock.entity();
  out.hood_locks = hood_locks;
  // An offer is a set of pointers, so the copy refers to the same widgets.
  out.truck = truck_offer;
  out.hood = hood_offer;
  out.short_cash = short_cash;
  out.bought = bought;
  out.hood_bought = hood_bought;
  return out;
}

}  // namespace scenes
