/*
 * Builds the truck store and, nested inside its panel, the paint shop. The store's own controls
 * sit under StoreContent, a sibling of PaintPanel, so that opening the paint shop can hide them
 * and closing it bring them back while the store panel stays up. Each shop has a script component
 * on its panel; the buttons call it, and it works on the refs assigned here. The garage stage
 * supplies the trucks, the booth and the paint camera, and both scripts share one coin label. The
 * paint button's handler is made last, once both halves exist.
 */
#include "scenes/menu/store_panels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/paint.h"
#include "game/core/truck_sheets.h"
#include "game/customization/store.h"
#include "game/customization/store1.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/city_trucks.h"
#include "scenes/build/message_panel.h"
#include "scenes/menu/garage_stage.h"
#include "scenes/menu/menu_ui.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// The bars' full lengths.
constexpr float kMostPower = 600, kMostSpeed = 150, kMostWeight = 12;

// Rounds to tenths as a whole number, then puts the point before the last digit: 7.25 becomes 73
// and then "7.3", and 12 becomes "12.0". std::to_string on the float itself would print six
// decimals. Expects 1 or more, so that there is a digit before the point.
std::string one_decimal(float v) {
  std::string s = std::to_string(static_cast<int>(v * 10.0f + 0.5f));
  return s.substr(0, s.size() - 1) + "." + s.back();
}

// `k` is the 0-based truck, used for both the sheet table and the name. Every sheet is pinned to
// the same place at the top right, so no more than one should be shown at a time.
Entity& sheet_panel(UiBuilder& ui, Entity& parent, int k) {
  const game::TruckSheet& s = game::kTruckSheets[k];
  Entity& box = dialog(ui, parent, "Sheet" + std::to_string(k + 1), {0, 0}, {480, 400});
  pin(box, {1.0f, 1.0f}, {-280, -340}, {480, 400});
  ui.text(box, "Name", CityTrucks::name(k), {0, 145}, {440, 70}, 50, look::kAccent);
  struct Bar {
    const char* caption;
    float fill;
    std::string value;
  };
  // The full lengths are floats, so these divisions keep their fraction even for whole-number
  // values: 450 hp gives 450 / 600 = 0.75. A truck above a full length would ask for a fill over
  // 1, so raise the constant along with the sheet.
  const Bar bars[] = {
      {"POWER", s.power / kMostPower, std::to_string(s.power) + " hp"},
      {"TOP SPEED", s.top_speed / kMostSpeed, std::to_string(s.top_speed) + " km/h"},
      {"WEIGHT", s.weight / kMostWeight, one_decimal(s.weight) + " t"}};
  float y = 55;
  for (const Bar& b : bars) {
    ui.text(box, std::string(b.caption) + "Caption", b.caption, {-105, y + 22}, {230, 40}, 28,
            look::kMuted, engine::TextAlign::Left);
    ui.text(box, std::string(b.caption) + "Value", b.value, {110, y + 22}, {200, 40}, 30,
            look::kText, engine::TextAlign::Right);
    ui.picture(box, std::string(b.caption) + "Track", "pill", {0, y - 14}, {420, 22},
               look::kPanelLight);
    // Same place and size as the track and added after it, so the track shows through where the
    // fill ends.
    auto& fill =
        ui.picture(box, std::string(b.caption) + "Bar", "pill", {0, y - 14}, {420, 22}, look::kGo);
    fill.fill_method = engine::Image::FillMethod::Horizontal;
    fill.set_fill(b.fill);
    // Three bars at 55, -40 and -135 fit the 400-high box, whose lower edge is at -200.
    y -= 95;
  }
  return box;
}

// Makes a tag with a coin and an empty label. The tag is returned for the caller to pin and show
// or hide, and `label` is set to the text inside it, so that the price can be written separately.
Entity& price_tag(UiBuilder& ui, Entity& parent, const std::string& name, engine::Label*& label) {
  Entity& tag = ui.node(parent, name, {0, 0}, {330, 100});
  tag.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(tag, "Coin", "coin", {-115, 0}, {70, 70});
  label = &ui.text(tag, name + "Label", "", {35, 0}, {230, 80}, 48, look::kGold,
                   engine::TextAlign::Left);
  return tag;
}

// Builds the paint panel hidden, with its script, slots, price, buttons and message.
// `store_content` is what closing the shop shows again. The stage needs at least one booth truck
// with all its parts, since the first one is read straight away.
void build_paint_shop(MenuUi& m, Entity& store_panel, Entity& store_content,
                      const GarageStage& stage, engine::Label& coins) {
  UiBuilder& ui = m.ui;
  Entity& panel = ui.screen(store_panel, "PaintPanel", false);
  heading(ui, panel, "PAINT SHOP");
  auto& shop = panel.add<game::Store1>();
  // One material per colour, in table order, so an index into kPaintColours also fits shop.Paint.
  for (const game::PaintColour& c : game::kPaintColours)
    shop.Paint.push_back(
        std::make_shared<engine::Material>(std::string("Paint_") + c.name, c.rgba));
  // A starting value so the script has a truck from the outset; the store's paint button puts the
  // selected truck in its place each time the shop is opened.
  const GarageStage::BoothTruck& first = stage.booth.front();
  shop.TruckBody = ref_to(*first.body);
  shop.TruckHead = ref_to(*first.head);
  shop.TruckBodyLock = ref_to(*first.lock_body);
  shop.TruckHeadLock = ref_to(*first.lock_head);
  shop.Stock = first.factory;
  shop.TotalCoins = ref_to(coins);

  auto& yours = ui.text(panel, "ShownCaption", "YOUR TRUCK", {0, 0}, {400, 60}, 40, look::kText);
  pin(yours.entity(), {0.5f, 0.5f}, {-300, -170}, {400, 60});
  auto& preview = ui.text(panel, "PreviewCaption", "PREVIEW", {0, 0}, {400, 60}, 40, look::kMuted);
  pin(preview.entity(), {0.5f, 0.5f}, {330, -150}, {400, 60});

  // Two rows, narrow enough for an upright screen: the slots, then price and buy.
  Entity& bar = bottom_bar(ui, panel, "PaintBar", 270, look::kPanelSolid);
  // The slots, each its colour, with a lock on those not owned.
  for (int k = 1; k <= game::kPaintSlots; ++k) {
    int entry = game::paint_of_slot(k);
    // A negative entry means the slot has no colour in the table, so it gets the plain panel
    // colour. Slot 1 is recoloured when the shop opens on a truck that has factory paint.
    glm::vec4 swatch = entry >= 0 ? game::kPaintColours[entry].rgba : look::kPanelLight;
    auto& b = ui.button(bar, "PaintSlot" + std::to_string(k), "",
                        {-280.0f + 140.0f * static_cast<float>(k - 1), 62}, {128, 124}, swatch);
    ui.text(b.entity(), "Number", std::to_string(k), {0, 16}, {120, 64}, 46);
    ui.text(b.entity(), "Name", game::slot_caption(k), {0, -36}, {124, 34}, 24);
    b.on_click_with([&shop](int n) { shop.CarNumber(n); }, k, &shop);
    // Slot 1 has no lock, so LocBtn starts at slot 2: the lock of slot k is at index k - 2.
    if (k >= 2) {
      auto& lock = ui.picture(b.entity(), "Lock", "lock", {42, 40}, {40, 40}, look::kGold);
      lock.catches_pointer = false;
      shop.LocBtn.push_back(ref_to(lock.entity()));
    }
  }
  engine::Label* price = nullptr;
  Entity& tag = price_tag(ui, bar, "PaintPrice", price);
  pin(tag, {0.5f, 0.5f}, {-170, -72}, {330, 100});
  price->text = std::to_string(game::kPaintSlotPrice);
  // coinstext is the whole tag and CoinsCars the label inside it.
  shop.coinstext = ref_to(tag);
  shop.CoinsCars = ref_to(*price);
  // One buy button for each of slots 2 to 5, stacked on the same spot and hidden at first. As with
  // the locks, slot k is at index k - 2. BuyMethod() is not told the slot, so what gets bought
  // rests on the script's own state, which CarNumber() is given the slot for.
  for (int k = 2; k <= 5; ++k) {
    auto& buy = ui.button(bar, "BuyPaint" + std::to_string(k), "BUY", {0, 0}, {280, 110}, look::kGo,
                          "cart");
    pin(buy.entity(), {0.5f, 0.5f}, {170, -72}, {280, 110});
    buy.entity().set_shown(false);
    buy.on_click([&shop] { shop.BuyMethod(); }, &shop);
    shop.purchase.push_back(ref_to(buy.entity()));
  }
  engine::Ref<Entity> panel_ref(panel), cam_ref(*stage.paint_cam), store_ref(store_content);
  // Shared by Select and the back button, so both leave the shop the same way. After the script's
  // own closing step it undoes what the store's paint button did: panel and camera off, store
  // content on. The refs are captured by value because the locals are gone by the time of a click.
  auto close = [&shop, panel_ref, cam_ref, store_ref] {
    shop.Paintclose();
    panel_ref->set_shown(false);
    cam_ref->set_shown(false);
    store_ref->set_shown(true);
  };
  // Select and buy share a place: a slot shows one or the other.
  auto& select =
      ui.button(bar, "SelectPaintButton", "SELECT", {0, 0}, {280, 110}, look::kAccent, "check");
  pin(select.entity(), {0.5f, 0.5f}, {170, -72}, {280, 110});
  select.on_click(close, &shop);
  shop.SelectBtn = ref_to(select.entity());
  back_button(ui, panel, "PaintCloseButton").on_click(close, &shop);
  // The amount is written out in this text, so a change to kPaintSlotPrice has to be repeated
  // here.
  MessagePanel short_of =
      message_panel(ui, panel, "PaintNotEnough", "PaintNotEnoughOk", "NOT ENOUGH COINS",
                    look::kStop, "A paint slot costs 3000 coins.\nFinish missions to earn them.");
  short_of.ok->on_click([&shop] { shop.ok(); }, &shop);
  shop.notEnoughMsg = ref_to(*short_of.panel);
}

}  // namespace

Entity& build_store_panel(MenuUi& m, const GarageStage& stage, engine::Label& coins) {
  UiBuilder& ui = m.ui;
  Entity& panel = ui.screen(m.canvas, "StorePanel", false);
  auto& shop = panel.add<game::store>();
  // What the paint shop puts aside while it is open.
  Entity& content = ui.screen(panel, "StoreContent");
  heading(ui, content, "TRUCK STORE");
  menu_button(m, content, "StoreBackButton", "storeback", "", {0, 0}, {110, 110}, look::kPlain,
              "arrow_left");
  pin(*m.scene.find_any("StoreBackButton"), {0.0f, 1.0f}, {85, -75}, {110, 110});

  auto& left =
      ui.icon_button(content, "StoreLeftButton", "arrow_left", {0, 0}, 130, look::kPanelLight);
  pin(left.entity(), {0.0f, 0.5f}, {100, 60}, {130, 130});
  left.entity().set_shown(false);  // the store opens on truck 1
  left.on_click([&shop] { shop.CarNumberDecrease(); }, &shop);
  auto& right =
      ui.icon_button(content, "StoreRightButton", "arrow_right", {0, 0}, 130, look::kPanelLight);
  pin(right.entity(), {1.0f, 0.5f}, {-100, -60}, {130, 130});
  right.on_click([&shop] { shop.CarNumberIncrease(); }, &shop);
  shop.leftBtn = ref_to(left.entity());
  shop.rightBtn = ref_to(right.entity());

  // Sheets and trucks are added in step, so index k is the same truck in both. The stage must
  // provide a car for each of the kCount trucks.
  for (int k = 0; k < CityTrucks::kCount; ++k) {
    shop.sheets.push_back(ref_to(sheet_panel(ui, content, k)));
    shop.car.push_back(ref_to(*stage.cars[static_cast<size_t>(k)]));
  }

  Entity& bar = bottom_bar(ui, content, "StoreBar", 200, look::kPanelSolid);
  engine::Label* price = nullptr;
  Entity& tag = price_tag(ui, bar, "TruckPrice", price);
  // Narrowed from 330 to 300 to fit the row: centred at -370 it spans -520 to -220, and the buy
  // button begins at -200.
  pin(tag, {0.5f, 0.5f}, {-370, 0}, {300, 100});
  tag.set_shown(false);
  shop.coinstext = ref_to(tag);
  shop.CoinsCars = ref_to(*price);
  shop.TotalCoins = ref_to(coins);
  // Shares its place with the select button below and starts hidden, so the store opens with
  // Select in view.
  auto& buy = ui.button(bar, "BuyTruckButton", "BUY", {-80, 0}, {240, 120}, look::kGo, "cart");
  buy.entity().set_shown(false);
  buy.on_click([&shop] { shop.BuyMethod(); }, &shop);
  shop.purchase = ref_to(buy.entity());
  game::MenuScene* menu = &m.menu;
  auto& select = ui.button(bar, "SelectTruckButton", "SELECT", {-80, 0}, {240, 120}, look::kAccent);
  select.on_click([menu] { menu->selectstore(); }, menu);
  shop.SelectBtn = ref_to(select.entity());

  // Customization leads to the customization screens, when the build has them.
  Entity& holder = ui.node(bar, "CustomizeHolder", {170, 0}, {230, 120});
  // The customization scene is optional. If the runtime's list has no scene called "Garage", the
  // holder stays hidden and the button inside it with it. The script is given the button, not the
  // holder, so showing the button there does not bring it back.
  bool has_garage = false;
  for (const auto& s : m.scene.runtime().scene_list())
    if (s.name == "Garage") has_garage = true;
  holder.set_shown(has_garage);
  auto& custom = ui.button(holder, "CustomizeButton", "TUNE", {0, 0}, {230, 120}, look::kCalm);
  engine::Runtime* rt = &m.scene.runtime();
  custom.on_click([rt] { rt->load_scene("Garage"); });
  shop.customizationbtn = ref_to(custom.entity());

  engine::Ref<Entity> cam_ref(*stage.paint_cam);
  auto& paint = ui.button(bar, "PaintShopButton", "PAINT", {410, 0}, {230, 120}, look::kPlain);

  MessagePanel short_of =
      message_panel(ui, content, "TruckNotEnough", "TruckNotEnoughOk", "NOT ENOUGH COINS",
                    look::kStop, "Finish missions to earn the coins\nfor this truck.");
  short_of.ok->on_click([&shop] { shop.ok(); }, &shop);
  shop.notEnoughMsg = ref_to(*short_of.panel);
  // A big purchase asks first.
  Entity& confirm = ui.screen(content, "TruckConfirm", false);
  ui.backdrop(confirm, "", look::kShade);
  Entity& confirm_box = ui.node(confirm, "Dialog", {0, 0}, {960, 500});
  confirm_box.add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(confirm_box, "Heading", "BUY THIS TRUCK?", {0, 160}, {880, 80}, 60, look::kAccent);
  shop.confirmText = ref_to(ui.text(confirm_box, "Body", "", {0, 30}, {880, 140}, 38));
  ui.button(confirm_box, "TruckConfirmNo", "NO", {-170, -160}, {280, 110}, look::kPlain)
      .on_click([&shop] { shop.CancelBuy(); }, &shop);
  ui.button(confirm_box, "TruckConfirmYes", "BUY", {170, -160}, {280, 110}, look::kGo, "cart")
      .on_click([&shop] { shop.ConfirmBuy(); }, &shop);
  shop.confirmMsg = ref_to(confirm);

  // Has to come before the lookups below, which find PaintPanel and PaintSlot1 by name and use
  // them at once.
  build_paint_shop(m, panel, content, stage, coins);
  Entity& paint_panel = *m.scene.find_any("PaintPanel");
  auto* painter = paint_panel.get<game::Store1>();
  // The stock slot's swatch is the shown truck's own factory paint.
  engine::Ref<engine::Image> stock_swatch(*m.scene.find_any("PaintSlot1")->get<engine::Image>());
  engine::Ref<Entity> paint_ref(paint_panel), content_ref(content);
  // The handler keeps its own copy of the list, as `stage` is a reference that may be gone when
  // the button is pressed. The copy refers to the same booth entities, not to new trucks.
  std::vector<GarageStage::BoothTruck> booth = stage.booth;
  paint.on_click(
      [paint_ref, cam_ref, content_ref, painter, booth, stock_swatch] {
        // The booth puts up the selected truck and the shop paints it.
        const int chosen = std::clamp(game::store::carNumber - 1, 0, int(booth.size()) - 1);
        // Goes through all the trucks and not just the chosen one, since an earlier visit may have
        // left another standing in the booth.
        for (int i = 0; i < int(booth.size()); ++i) {
          booth[size_t(i)].shown->set_shown(i == chosen);
          booth[size_t(i)].locked->set_shown(i == chosen);
        }
        const GarageStage::BoothTruck& t = booth[size_t(chosen)];
        // The parts and the stock paint are set before Open(), so that the script opens on this
        // truck and not on the one from the last visit.
        painter->TruckBody = ref_to(*t.body);
        painter->TruckHead = ref_to(*t.head);
        painter->TruckBodyLock = ref_to(*t.lock_body);
        painter->TruckHeadLock = ref_to(*t.lock_head);
        painter->Stock = t.factory;
        // Darkens the factory colour by a fifth and keeps its alpha, so a channel of 0.5 shows as
        // 0.4. Without a factory material the swatch keeps the colour it had.
        if (t.factory) stock_swatch->colour = t.factory->colour() * glm::vec4(0.8f, 0.8f, 0.8f, 1);
        painter->Open();
        // These three steps are the ones the shop's close handler reverses; a change here needs
        // its counterpart there.
        content_ref->set_shown(false);
        paint_ref->set_shown(true);
        cam_ref->set_shown(true);
      },
      painter);
  return panel;
}

}  // namespace scenes
