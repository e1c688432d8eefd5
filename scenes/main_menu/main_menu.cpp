#include "scenes/main_menu/main_menu.h"

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render.h"
#include "engine/render/sky_material.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/portrait_place.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/device/device.h"
#include "game/cameras/portrait_framing.h"
#include "game/career/audio_system.h"
#include "game/career/main_menu.h"
#include "game/career/vehicle_selection.h"
#include "scenes/build/back_key.h"
#include "scenes/build/links.h"
#include "scenes/build/loading_panels.h"
#include "scenes/build/materials.h"
#include "scenes/build/menu_stage.h"
#include "scenes/build/message_panel.h"
#include "scenes/build/shapes.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/showroom_motion.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Prices in cash; the first truck comes free.
constexpr int kTruckPrices[kShowroomTrucks] = {0, 20000, 45000, 80000};
constexpr int kHoodPrices[kShowroomHoods] = {2500, 5000, 7500, 10000};

// Where the display models stand; the camera frames the truck left of the
// screen's middle and the hood on its stand to the right.
constexpr glm::vec3 kTruckSpot{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kHoodSpot{8.8f, 0.0f, -5.0f};

struct Showroom3D {
  Entity* root = nullptr;
  std::vector<Entity*> trucks;
  std::vector<Entity*> hoods;
};

// A second place on a portrait screen (see engine::PortraitPlace).
void portrait_place(Entity& e, glm::vec2 anchor, glm::vec2 position) {
  auto& p = e.add<engine::PortraitPlace>();
  p.anchor = anchor;
  p.position = position;
}

// A thing on sale: its caption, the cash icon with the price right after it,
// and the buy button, on a backing of its own.
struct Offer {
  Entity* node = nullptr;
  Entity* icon = nullptr;
  engine::Label* price = nullptr;
  engine::Button* buy = nullptr;
};

Offer offer(UiBuilder& ui, Entity& parent, const std::string& kind, const char* caption,
            glm::vec2 at) {
  Offer o;
  o.node = &ui.node(parent, kind + "Offer", at, {880, 200});
  o.node->add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(*o.node, kind + "Caption", caption, {-350, 0}, {160, 50}, 36, look::kMuted);
  o.icon = &ui.picture(*o.node, kind + "PriceIcon", "cash", {-220, 0}, {76, 76}).entity();
  o.price = &ui.text(*o.node, kind + "Price", "", {-5, 0}, {320, 90}, 64, look::kGold,
                     engine::TextAlign::Left);
  o.buy = &ui.button(*o.node, kind == "Truck" ? "BuyButton" : "BuyHoodButton", "BUY", {310, 0},
                     {240, 110}, look::kGo, "cart");
  return o;
}

Showroom3D build_stage(engine::Scene& scene) {
  auto& render = scene.runtime().service<engine::Render>();
  render.set_sky(engine::SkyMaterial::day());
  render.set_ambient({0.45f, 0.47f, 0.52f, 1.0f});

  Entity& cam = scene.create("Main Camera");
  cam.set_tag("MainCamera");
  cam.local_position = {3.4f, 4.0f, -18.5f};
  cam.look_at({3.4f, 0.3f, 0.0f});
  auto& camera = cam.add<engine::Camera>();
  camera.set_field_of_view(38.0f);
  camera.set_far_clip(300.0f);
  // Upright, the truck alone stands in the middle, over the offers.
  auto& upright = cam.add<game::PortraitFraming>();
  upright.position = {0.0f, 6.0f, -26.0f};
  upright.target = {0.0f, -1.2f, 0.0f};
  upright.fieldOfView = 40.0f;

  Entity& sun = scene.create("Sun");
  sun.set_euler({50.0f, 150.0f, 0.0f});
  auto& light = sun.add<engine::Light>();
  light.set_intensity(1.15f);
  light.shadows = engine::ShadowMode::soft;

  auto floor = paint("ShowroomFloor", {0.32f, 0.34f, 0.38f, 1}, 0.6f);
  auto turntable = paint("Turntable", {0.2f, 0.21f, 0.24f, 1});
  auto wall = paint("ShowroomWall", {0.55f, 0.58f, 0.64f, 1});
  auto strip = glow("LightStrip", {1.0f, 0.75f, 0.4f, 1});

  Entity& hall = scene.create("Hall");
  place_mesh(scene, &hall, "Floor", engine::Primitive::plane, floor, {0, 0, 0}, {90, 1, 90});
  place_mesh(scene, &hall, "Turntable", engine::Primitive::cylinder, turntable,
             kTruckSpot + glm::vec3(0, 0.04f, 0), {10.5f, 0.08f, 10.5f});
  place_mesh(scene, &hall, "HoodStand", engine::Primitive::cylinder, turntable,
             kHoodSpot + glm::vec3(0, 0.5f, 0), {3.0f, 1.0f, 3.0f});
  place_mesh(scene, &hall, "BackWall", engine::Primitive::box, wall, {0, 6, 16}, {90, 12, 0.5f});
  place_mesh(scene, &hall, "LightStrip", engine::Primitive::box, strip, {0, 9.5f, 15.7f},
             {60, 0.25f, 0.1f});

  Showroom3D out;
  out.root = &scene.create("Displays");
  Entity& trucks = scene.create("Trucks", out.root);
  trucks.local_position = kTruckSpot;
  trucks.set_local_euler({0.0f, 215.0f, 0.0f});  // three-quarter view of the nose
  for (int i = 0; i < kShowroomTrucks; ++i)
    out.trucks.push_back(&build_display_truck(scene, trucks, i));
  Entity& hoods = scene.create("Hoods", out.root);
  hoods.local_position = kHoodSpot;
  hoods.set_local_euler({0.0f, 200.0f, 0.0f});
  for (int i = 0; i < kShowroomHoods; ++i)
    out.hoods.push_back(&build_display_hood(scene, hoods, i));
  add_showroom_motion(trucks, hoods);
  return out;
}

}  // namespace

void build_main_menu(engine::Scene& scene) {
  UiBuilder ui(scene);
  Links links = Links::load(scene.runtime().log());
  MenuSound sound = build_menu_sound(scene, kMainMenuTrack);
  ui.set_click_sound(sound.effects);
  Showroom3D stage = build_stage(scene);

  auto& menu = scene.create("MainMenu").add<game::MainMenu>();
  menu.AdMainMenuLink = links.get("main_menu_promotion");
  menu.AdModeSelectionLink = links.get("mode_selection_promotion");
  menu.MoreGamesLink = links.get("more_games");
  menu.PrivacyLink = links.get("main_menu_privacy");
  auto& shop = stage.root->add<game::VehicleSelection>();

  Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");

  // --- Main menu: a column on the right, the truck on show to its left ---
  // The column holds its title and buttons, so they stay together on the
  // right edge whichever way the screen is turned.
  Entity& main = ui.screen(canvas, "Mainmenu");
  Entity& column = scene.create("Column", &main);
  {
    auto& r = column.add<engine::Rect>();
    r.set_anchors({1.0f, 0.0f}, {1.0f, 1.0f});
    r.set_size_offset({760.0f, 0.0f});
    r.set_anchored_position({-380.0f, 0.0f});
    column.add<engine::Image>("").colour = look::kPanel;
  }
  // A height of the landscape reference as an offset from the column's middle.
  auto row = [](float y) { return glm::vec2(0.0f, y - 540.0f); };
  ui.text(column, "Title", "FIFTHWHEEL", row(850), {720, 130}, 100, look::kGold);
  ui.text(column, "Subtitle", "SEMI-TRUCK CAREER", row(765), {720, 60}, 40, look::kMuted);
  ui.button(column, "PlayButton", "PLAY", row(630), {560, 140}, look::kGo, "play")
      .on_click([&menu] { menu.PlayBtn(); }, &menu);
  ui.button(column, "SettingsButton", "SETTINGS", row(490), {520, 105}, look::kPlain, "settings")
      .on_click([&menu] { menu.SettingBTn(); }, &menu);
  ui.button(column, "MoreGamesButton", "MORE GAMES", row(372), {520, 105}, look::kPlain, "grid")
      .on_click([&menu] { menu.MoreGames(); }, &menu);
  ui.button(column, "PrivacyButton", "PRIVACY", row(254), {520, 105}, look::kPlain, "privacy")
      .on_click([&menu] { menu.Privacy(); }, &menu);
  auto& exit = ui.button(column, "ExitButton", "EXIT", row(136), {520, 105}, look::kStop, "power");
  exit.on_click([&menu] { menu.exit(); }, &menu);
  exit.entity().set_shown(engine::Device::can_quit());
  {
    auto& promo = ui.button(main, "PromotionButton", "", ref(260, 160), {420, 220}, look::kCalm);
    Entity& e = promo.entity();
    ui.picture(e, "Art", "truck", {-120, 10}, {150, 150}).catches_pointer = false;
    ui.text(e, "Name", "HARBOUR\nHAULER", {70, 35}, {250, 110}, 40, look::kText);
    ui.text(e, "Call", "GET IT FREE", {70, -65}, {250, 50}, 30, look::kGold);
    promo.on_click([&menu] { menu.ADMainMenu(); }, &menu);
  }

  // --- Mode selection: heading on top, the modes along the bottom ---
  Entity& modes = ui.screen(canvas, "ModeSelection", false);
  ui.band(modes, "Shade", 240, 480).add<engine::Image>("gradient").colour = look::kShade;
  ui.text(modes, "Heading", "SELECT MODE", ref(960, 1005), {900, 100}, 76, look::kText);
  auto& modes_back =
      ui.icon_button(modes, "ModeBackButton", "arrow_left", ref(100, 1005), 110, look::kPlain);
  modes_back.on_click([&menu] { menu.BackToMainMenu(); }, &menu);
  ui.button(modes, "ModeExitButton", "EXIT", ref(180, 240), {240, 110}, look::kStop, "power")
      .on_click([&menu] { menu.Exitmodeselection(); }, &menu);
  {
    auto& career = ui.button(modes, "CareerButton", "", ref(690, 240), {480, 320}, look::kAccent);
    Entity& e = career.entity();
    ui.picture(e, "Art", "truck", {0, 45}, {170, 170}).catches_pointer = false;
    ui.text(e, "Name", "CAREER", {0, -85}, {440, 70}, 56);
    // The career button picks mode 0 first, then moves on.
    career.on_click_with([&menu](int n) { menu.Modeno(n); }, 0, &menu);
    career.on_click([&menu] { menu.ModeSelectionBtn(); }, &menu);

    auto& open = ui.button(modes, "OpenWorldButton", "", ref(1220, 240), {480, 320}, look::kCalm);
    Entity& o = open.entity();
    ui.picture(o, "Art", "marker", {0, 45}, {170, 170}).catches_pointer = false;
    ui.text(o, "Name", "OPEN WORLD", {0, -85}, {440, 70}, 56);
    open.on_click([&menu] { menu.OpenworldLevel(); }, &menu);

    auto& promo =
        ui.button(modes, "ModePromotionButton", "", ref(1700, 240), {360, 320}, look::kPlain);
    Entity& p = promo.entity();
    ui.picture(p, "Art", "trailer", {0, 55}, {150, 150}).catches_pointer = false;
    ui.text(p, "Name", "MOUNTAIN\nFREIGHT", {0, -70}, {330, 110}, 38);
    promo.on_click([&menu] { menu.AdModeSelectio(); }, &menu);
  }

  // --- The showroom (the first mode panel), covering the mode selection's
  // heading and cards when it comes up over them ---
  Entity& room = ui.screen(canvas, "Showroom", false);
  Entity& top = ui.node(room, "TopStrip", {0, 0}, {0, 140});
  {
    auto& r = *top.get<engine::Rect>();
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
  portrait_place(*truck_offer.node, {0.5f, 0.0f}, {0, 330});
  truck_offer.buy->on_click([&shop] { shop.Buy(); }, &shop);
  Offer hood_offer = offer(ui, room, "Hood", "HOOD", ref(1430, 300));
  portrait_place(*hood_offer.node, {0.5f, 0.0f}, {0, 560});
  hood_offer.buy->on_click([&shop] { shop.buyhoods(); }, &shop);
  auto& truck_price = *truck_offer.price;
  auto& hood_price = *hood_offer.price;
  auto& buy = *truck_offer.buy;
  auto& buy_hood = *hood_offer.buy;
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
  for (MessagePanel* m : {&short_cash, &bought, &hood_bought})
    m->ok->on_click([&shop] { shop.Ok(); }, &shop);

  // --- Settings ---
  Entity& settings = ui.screen(canvas, "SettingPanel", false);
  ui.backdrop(settings, "", look::kShade);
  Entity& box = ui.node(settings, "Dialog", ref(960, 520), {1100, 640});
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(box, "Heading", "SETTINGS", {0, 240}, {900, 90}, 68, look::kAccent);
  ui.picture(box, "MusicIcon", "music", {-420, 90}, {90, 90});
  ui.text(box, "MusicCaption", "MUSIC", {-200, 90}, {260, 60}, 40, look::kText,
          engine::TextAlign::Left);
  auto& music_slider = ui.slider(box, "MusicSlider", {230, 90}, {520, 36}, 1.0f);
  ui.picture(box, "SoundIcon", "sound_on", {-420, -50}, {90, 90});
  ui.text(box, "SoundCaption", "EFFECTS", {-200, -50}, {260, 60}, 40, look::kText,
          engine::TextAlign::Left);
  auto& sound_slider = ui.slider(box, "SoundSlider", {230, -50}, {520, 36}, 1.0f);
  auto& close = ui.button(box, "SettingsBackButton", "BACK", {0, -225}, {300, 110}, look::kPlain,
                          "arrow_left");

  auto& volumes = scene.create("VolumeSettings").add<game::AudioSystem>();
  volumes.Music = ref_to(music_slider);
  volumes.Sound = ref_to(sound_slider);
  volumes.MusicClip = engine::Ref<engine::SoundSource>(sound.music);
  volumes.SoundClip = engine::Ref<engine::SoundSource>(sound.effects);
  // Pressing a slider makes it the one that is applied and saved.
  music_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(1); }, &volumes);
  sound_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(2); }, &volumes);
  engine::Ref<Entity> settings_ref(settings), main_ref(main);
  close.on_click([settings_ref, main_ref] {
    settings_ref->set_shown(false);
    main_ref->set_shown(true);
  });

  // --- The cash, over every panel ---
  Entity& top_bar = engine::CanvasRoot::create(scene, "TopBar", 1);
  Entity& pill = ui.node(top_bar, "CashPill", ref(1690, 1010), {400, 96});
  pill.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(pill, "CashIcon", "cash", {-150, 0}, {72, 72});
  // The number starts right after the icon, whatever its length.
  auto& cash =
      ui.text(pill, "Cash", "0", {40, 0}, {280, 80}, 54, look::kGold, engine::TextAlign::Left);

  // --- Fields ---
  menu.TotalCash.push_back(ref_to(cash));
  menu.Mainmenu = ref_to(main);
  menu.ModeSelection = ref_to(modes);
  menu.SettingPanel = ref_to(settings);
  menu.ModeLevels.push_back(ref_to(room));
  for (Entity* panel : build_loading_panels(ui)) menu.Loadings.push_back(ref_to(*panel));

  // Escape steps back: out of a message, the settings, the showroom, the modes.
  auto& back = scene.create("BackKey").add<BackKey>();
  for (engine::Button* b : {short_cash.ok, bought.ok, &close, &modes_back_from_room, &modes_back})
    back.buttons.push_back(ref_to(*b));
  for (auto& panel : menu.Loadings) back.blockers.push_back(panel);

  shop.Panel.push_back(ref_to(*short_cash.panel));
  shop.Panel.push_back(ref_to(*bought.panel));
  shop.Panel.push_back(ref_to(*hood_bought.panel));
  for (Entity* t : stage.trucks) shop.Vehicle.push_back(ref_to(*t));
  for (Entity* h : stage.hoods) shop.hoods.push_back(ref_to(*h));
  for (Entity* l : hood_locks) shop.lockhoods.push_back(ref_to(*l));
  for (int p : kTruckPrices) shop.VehiclePrice.push_back(p);
  for (int p : kHoodPrices) shop.hoodprice.push_back(p);
  shop.lockImage = ref_to(truck_lock.entity());
  shop.buyButton = ref_to(buy.entity());
  shop.selectButton = ref_to(select.entity());
  shop.totalCoins = ref_to(cash);
  shop.price = ref_to(truck_price);
  shop.hoodvalue = ref_to(hood_price);
  shop.buybtnhoods = ref_to(buy_hood.entity());
  shop.priceIcon = ref_to(*truck_offer.icon);
  shop.hoodPriceIcon = ref_to(*hood_offer.icon);
}

}  // namespace scenes
