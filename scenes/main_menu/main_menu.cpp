/*
 * Builds the main menu scene and wires it to two scripts, one for the menu and one for the vehicle
 * showroom. Both scripts are created before the screens, because the screen builders take them by
 * reference. Once the screens exist, their panels, buttons and labels are stored in the scripts'
 * fields, along with the showroom's models and the prices. The back key is set up last among the
 * shared controls, from buttons on several screens.
 */
#include "scenes/main_menu/main_menu.h"

#include "engine/device/device.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "game/career/main_menu.h"
#include "game/career/vehicle_selection.h"
#include "scenes/build/back_key.h"
#include "scenes/build/links.h"
#include "scenes/build/loading_panels.h"
#include "scenes/build/menu_stage.h"
#include "scenes/build/palette.h"
#include "scenes/build/showroom_models.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/main_menu_screens.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::ref_to;

// Prices in cash; the first truck comes free.
constexpr int kTruckPrices[kShowroomTrucks] = {0, 20000, 45000, 80000};
// Prices pair with stage.hoods by position, so the third hood costs 7500. If kShowroomHoods grew
// without a new price here, the added entry would silently be 0.
constexpr int kHoodPrices[kShowroomHoods] = {2500, 5000, 7500, 10000};

}  // namespace

void prepare_main_menu(engine::Runtime& rt) { Palette::prepare(rt); }

void build_main_menu(engine::Scene& scene) {
  // The levels are where the main menu leads.
  scene.runtime().prepare_scene("GamePlay");
  UiBuilder ui(scene);
  Links links = Links::load(scene.runtime().log());
  MenuSound sound = build_menu_sound(scene, kMainMenuTrack);
  ui.set_click_sound(sound.effects);
  Showroom3D stage = build_showroom_stage(scene);

  auto& menu = scene.create("MainMenu").add<game::MainMenu>();
  menu.AdMainMenuLink = links.get("main_menu_promotion");
  menu.AdModeSelectionLink = links.get("mode_selection_promotion");
  menu.MoreGamesLink = links.get("more_games");
  menu.PrivacyLink = links.page("main_menu_privacy", scene.runtime().service<engine::Device>(),
                                scene.runtime().log());
  auto& shop = stage.root->add<game::VehicleSelection>();

  Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");
  Entity& main = build_main_screen(ui, canvas, menu);
  ModeScreen modes = build_mode_screen(ui, canvas, menu);
  // The showroom comes up over the mode selection's heading and cards.
  ShowroomScreen room = build_showroom_screen(ui, canvas, menu, shop);
  SettingsScreen settings = build_settings_screen(ui, canvas, main, sound);
  engine::Label& cash = build_cash_bar(ui);

  // The same label also becomes shop.totalCoins below, so the menu and the showroom write to one
  // counter.
  menu.TotalCash.push_back(ref_to(cash));
  menu.Mainmenu = ref_to(main);
  menu.ModeSelection = ref_to(*modes.panel);
  menu.SettingPanel = ref_to(*settings.panel);
  menu.ModeLevels.push_back(ref_to(*room.panel));
  for (Entity* panel : build_loading_panels(ui)) menu.Loadings.push_back(ref_to(*panel));

  // Escape steps back: out of a message, the settings, the showroom, the modes.
  auto& back = scene.create("BackKey").add<BackKey>();
  // Listed from the front of the screen to the back: the showroom covers the mode selection, so
  // its back button has to come before modes.back.
  for (engine::Button* b :
       {room.short_cash.ok, room.bought.ok, settings.close, room.modes_back, modes.back})
    back.buttons.push_back(ref_to(*b));
  // Needs menu.Loadings already filled by the loop above; the loading panels are what block the
  // back key.
  for (auto& panel : menu.Loadings) back.blockers.push_back(panel);

  // The panels are told apart by position alone: 0 for too little cash, 1 for the bought message,
  // 2 for the hood bought message.
  shop.Panel.push_back(ref_to(*room.short_cash.panel));
  shop.Panel.push_back(ref_to(*room.bought.panel));
  shop.Panel.push_back(ref_to(*room.hood_bought.panel));
  // Vehicle and VehiclePrice are parallel lists, as are hoods, lockhoods and hoodprice: entry 1 of
  // the trucks goes with the price 20000. Reordering one list means reordering its partners.
  for (Entity* t : stage.trucks) shop.Vehicle.push_back(ref_to(*t));
  for (Entity* h : stage.hoods) shop.hoods.push_back(ref_to(*h));
  for (Entity* l : room.hood_locks) shop.lockhoods.push_back(ref_to(*l));
  for (int p : kTruckPrices) shop.VehiclePrice.push_back(p);
  for (int p : kHoodPrices) shop.hoodprice.push_back(p);
  shop.lockImage = ref_to(*room.truck_lock);
  shop.buyButton = ref_to(room.truck.buy->entity());
  shop.selectButton = ref_to(room.select->entity());
  shop.totalCoins = ref_to(cash);
  shop.price = ref_to(*room.truck.price);
  shop.hoodvalue = ref_to(*room.hood.price);
  shop.buybtnhoods = ref_to(room.hood.buy->entity());
  shop.priceIcon = ref_to(*room.truck.icon);
  shop.hoodPriceIcon = ref_to(*room.hood.icon);
}

}  // namespace scenes
