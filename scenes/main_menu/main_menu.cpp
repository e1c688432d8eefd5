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
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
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
  Entity& main = ui.screen(canvas, "Mainmenu");
  {
    Entity& column = scene.create("Column", &main);
    auto& r = column.add<engine::Rect>();
    r.set_anchors({0.5f, 0.0f}, {0.5f, 1.0f});
    r.set_size_offset({760.0f, 0.0f});
    r.set_anchored_position(ref(1540, 540));
    column.add<engine::Image>("").colour = look::kPanel;
  }
  constexpr float x = 1540;  // the column's middle; the cash sits above the title
  ui.text(main, "Title", "FIFTHWHEEL", ref(x, 850), {720, 130}, 100, look::kGold);
  ui.text(main, "Subtitle", "SEMI-TRUCK CAREER", ref(x, 765), {720, 60}, 40, look::kMuted);
  ui.button(main, "PlayButton", "PLAY", ref(x, 630), {560, 140}, look::kGo, "play")
      .on_click([&menu] { menu.PlayBtn(); }, &menu);
  ui.button(main, "SettingsButton", "SETTINGS", ref(x, 490), {520, 105}, look::kPlain, "settings")
      .on_click([&menu] { menu.SettingBTn(); }, &menu);
  ui.button(main, "MoreGamesButton", "MORE GAMES", ref(x, 372), {520, 105}, look::kPlain, "grid")
      .on_click([&menu] { menu.MoreGames(); }, &menu);
  ui.button(main, "PrivacyButton", "PRIVACY", ref(x, 254), {520, 105}, look::kPlain, "privacy")
      .on_click([&menu] { menu.Privacy(); }, &menu);
  ui.button(main, "ExitButton", "EXIT", ref(x, 136), {520, 105}, look::kStop, "power")
      .on_click([&menu] { menu.exit(); }, &menu);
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
  Entity& top = ui.band(room, "TopStrip", 1010, 140);
  top.add<engine::Image>("").colour = look::kPanelSolid;
  ui.text(room, "Heading", "SHOWROOM", ref(960, 1010), {700, 100}, 68, look::kText);
  auto& modes_back_from_room =
      ui.icon_button(room, "ModesButton", "arrow_left", ref(90, 1010), 110, look::kPlain);
  modes_back_from_room.on_click([&menu] { menu.BackToModeSelection(); }, &menu);
  ui.icon_button(room, "HomeButton", "home", ref(220, 1010), 110, look::kPlain)
      .on_click([&shop] { shop.Back(); }, &shop);
  ui.icon_button(room, "LeftButton", "arrow_left", ref(110, 690), 140, look::kPanelLight)
      .on_click([&shop] { shop.Left(); }, &shop);
  ui.icon_button(room, "RightButton", "arrow_right", ref(1200, 690), 140, look::kPanelLight)
      .on_click([&shop] { shop.Right(); }, &shop);
  auto& truck_lock = ui.picture(room, "TruckLock", "lock", ref(664, 860), {130, 130});
  std::vector<Entity*> hood_locks;
  for (int i = 0; i < kShowroomHoods; ++i) {
    auto& lock =
        ui.picture(room, "HoodLock" + std::to_string(i + 1), "lock", ref(1585, 820), {120, 120});
    lock.entity().set_shown(false);  // only the hood on show gets its lock
    hood_locks.push_back(&lock.entity());
  }

  Entity& bar = ui.band(room, "BottomBar", 220, 440);
  bar.add<engine::Image>("").colour = look::kPanelSolid;
  ui.text(room, "TruckCaption", "TRUCK", ref(330, 395), {400, 50}, 36, look::kMuted);
  ui.picture(room, "TruckPriceIcon", "cash", ref(170, 300), {76, 76});
  auto& truck_price = ui.text(room, "TruckPrice", "", ref(420, 300), {400, 90}, 64, look::kGold,
                              engine::TextAlign::Left);
  auto& buy = ui.button(room, "BuyButton", "BUY", ref(840, 300), {300, 110}, look::kGo, "cart");
  buy.on_click([&shop] { shop.Buy(); }, &shop);
  ui.picture(room, "Divider", "", ref(1080, 300), {4, 200}, look::kPlain);
  ui.text(room, "HoodCaption", "HOOD", ref(1350, 395), {400, 50}, 36, look::kMuted);
  ui.picture(room, "HoodPriceIcon", "cash", ref(1190, 300), {76, 76});
  auto& hood_price = ui.text(room, "HoodPrice", "", ref(1440, 300), {400, 90}, 64, look::kGold,
                             engine::TextAlign::Left);
  auto& buy_hood =
      ui.button(room, "BuyHoodButton", "BUY", ref(1760, 300), {260, 110}, look::kGo, "cart");
  buy_hood.on_click([&shop] { shop.buyhoods(); }, &shop);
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
  ui.picture(pill, "Icon", "cash", {-150, 0}, {72, 72});
  auto& cash =
      ui.text(pill, "Cash", "0", {40, 0}, {280, 80}, 54, look::kGold, engine::TextAlign::Right);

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
}

}  // namespace scenes
