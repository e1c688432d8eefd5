/*
 * Builds the mode selection panel, whose tiles and buttons turn clicks into calls on the menu. It
 * keeps no state of its own: the handlers hold the menu by reference, so it must stay alive as
 * long as they can fire. The panel and its back button are returned for the caller to wire
 * further.
 */
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/career/main_menu.h"
#include "scenes/build/materials.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/main_menu_screens.h"

namespace scenes {

using engine::Entity;

ModeScreen build_mode_screen(UiBuilder& ui, Entity& canvas, game::MainMenu& menu) {
  Entity& modes = ui.screen(canvas, "ModeSelection", false);
  ui.band(modes, "Shade", 240, 480).add<engine::Image>("gradient").colour = look::kShade;
  ui.text(modes, "Heading", "SELECT MODE", ref(960, 1005), {900, 100}, 76, look::kText);
  auto& modes_back =
      ui.icon_button(modes, "ModeBackButton", "arrow_left", ref(100, 1005), 110, look::kPlain);
  modes_back.on_click([&menu] { menu.BackToMainMenu(); }, &menu);
  ui.button(modes, "ModeExitButton", "EXIT", ref(180, 240), {240, 110}, look::kStop, "power")
      .on_click([&menu] { menu.Exitmodeselection(); }, &menu);
  {
    // The tiles are centred on x 690, 1220 and 1700 with widths 480, 480 and 360, so they cover
    // 450 to 930, 980 to 1460 and 1520 to 1880. The exit button ends at 300, clear of the first
    // tile; widening any of them has to respect these gaps.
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

  // The values follow the field order of ModeScreen, panel before back.
  return {&modes, &modes_back};
}

}  // namespace scenes
