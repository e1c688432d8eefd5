/*
 * Assembles the garage scene: the stage with its trucks, a top bar, the parts shop and the classic
 * shop. Both shops share one stage and one canvas, so the tab handlers do the switching, swapping
 * screens and trucks together so that only one shop's are up. The stage has to be built first,
 * since the truck list and both shops take their objects from it.
 */
#include "scenes/garage/garage.h"

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/customization/customizationscript.h"
#include "game/customization/trucks_custom.h"
#include "scenes/build/back_from_garage.h"
#include "scenes/build/back_key.h"
#include "scenes/build/menu_stage.h"
#include "scenes/build/ui_builder.h"
#include "scenes/garage/classic_shop_panel.h"
#include "scenes/garage/coins_readout.h"
#include "scenes/garage/dock.h"
#include "scenes/garage/parts_shop_panel.h"
#include "scenes/garage/selected_truck.h"
#include "scenes/garage/shop_stage.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Ref;

}  // namespace

void build_garage(engine::Scene& scene) {
  UiBuilder ui(scene);
  MenuSound sound = build_menu_sound(scene, kLevelListTrack);
  ui.set_click_sound(sound.effects);
  ShopStage stage = build_shop_stage(scene);

  // Holds the parts shop's trucks; the tab handlers below use it to hide them all and to bring the
  // chosen one back.
  auto& selected = scene.create("SelectedTruck").add<SelectedTruck>();
  for (Entity* t : stage.trucks) selected.trucks.push_back(*t);

  Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");
  // The top bar goes on its own root above the shops, so it stays in reach.
  Entity& top_root = engine::CanvasRoot::create(scene, "TopBar", 1);
  Entity& bar = edge_band(scene, top_root, "GarageTopBar", true, 130);
  bar.add<engine::Image>("").colour = look::kPanelSolid;
  Entity& left = dock(scene, bar, "BackDock", {0, 0.5f}, {16, 0}, {120, 120});
  auto& back = ui.icon_button(left, "BackButton", "arrow_left", {0, 0}, 104, look::kPlain);
  Entity& right = dock(scene, bar, "CoinsDock", {1, 0.5f}, {-16, 0}, {300, 96});
  right.add<engine::Image>("pill").colour = look::kPanel;
  ui.picture(right, "Icon", "coins", {-110, 0}, {68, 68});
  // This one label serves both the readout added below and the classic shop's script, which
  // receives it as its total.
  auto& coins =
      ui.text(right, "Coins", "0", {30, 0}, {220, 80}, 50, look::kGold, engine::TextAlign::Right);
  right.add<CoinsReadout>().label = coins;
  // Beside the back button, clear of the coins on a narrow portrait screen too.
  Entity& tabs = dock(scene, bar, "Tabs", {0, 0.5f}, {160, 0}, {520, 100});
  // No tab handler runs during the build, so these starting colours have to agree with the parts
  // shop being the first one open.
  auto& parts_tab = ui.button(tabs, "PartsTab", "TRUCK PARTS", {-128, 0}, {248, 90}, look::kAccent);
  auto& classic_tab = ui.button(tabs, "ClassicTab", "CLASSIC", {128, 0}, {248, 90}, look::kPlain);

  PartsShopPanel parts = build_parts_shop(ui, canvas, stage);
  ClassicShopPanel classic = build_classic_shop(ui, canvas, stage, coins);

  // The handlers run long after this function returns, so they capture these references by value.
  Ref<Entity> parts_screen(*parts.screen), classic_screen(*classic.screen);
  Ref<Entity> classic_truck(*stage.classic.root);
  // Relies on each tab button carrying an Image on its own entity, as the result is dereferenced
  // unchecked.
  Ref<engine::Image> parts_look(*parts_tab.entity().get<engine::Image>());
  Ref<engine::Image> classic_look(*classic_tab.entity().get<engine::Image>());
  auto leave = parts.leave;
  parts_tab.on_click(
      [=, &selected] {
        classic_screen->set_shown(false);
        classic_truck->set_shown(false);
        parts_screen->set_shown(true);
        selected.show();
        parts_look->colour = look::kAccent;
        classic_look->colour = look::kPlain;
      },
      &selected);
  classic_tab.on_click(
      [=, &selected] {
        // Called before anything is hidden, so the parts shop gets to finish while its screen and
        // truck are still up.
        leave();
        parts_screen->set_shown(false);
        // Hides the whole list instead of only the chosen truck, so none is left standing in the
        // classic truck's place.
        for (auto& t : selected.trucks) t->set_shown(false);
        classic_truck->set_shown(true);
        classic_screen->set_shown(true);
        parts_look->colour = look::kPlain;
        classic_look->colour = look::kAccent;
      },
      &selected);
  engine::Runtime* rt = &scene.runtime();
  // Keeps the runtime, not this scene, because the load replaces the scene. The flag is set before
  // the load so that the menu finds it when it is built.
  back.on_click([rt] {
    BackFromGarage::pending = true;  // the menu shows the coins left
    rt->load_scene("Menu");
  });

  // Escape closes a message first, then goes back to the menu.
  auto& back_key = scene.create("BackKey").add<BackKey>();
  // Both message buttons go in ahead of the back button; the order decides which one Escape
  // presses.
  back_key.buttons.push_back(*parts.not_enough_ok);
  back_key.buttons.push_back(*classic.not_enough_ok);
  back_key.buttons.push_back(back);
}

}  // namespace scenes
