/*
 * Builds the cash counter on a canvas of its own and returns its label, which build_main_menu
 * gives to both the menu and the shop script.
 */
#include "engine/runtime/scene.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "scenes/build/materials.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/main_menu_screens.h"

namespace scenes {

using engine::Entity;

engine::Label& build_cash_bar(UiBuilder& ui) {
  engine::Scene& scene = ui.scene();
  Entity& top_bar = engine::CanvasRoot::create(scene, "TopBar", 1);
  Entity& pill = ui.node(top_bar, "CashPill", ref(1690, 1010), {400, 96});
  pill.add<engine::Image>("pill").colour = look::kPanel;
  // The icon spans x from -186 to -114 and the number's box from -100 to 180, both inside the
  // pill's -200 to 200.
  ui.picture(pill, "CashIcon", "cash", {-150, 0}, {72, 72});
  // The number starts right after the icon, whatever its length.
  auto& cash =
      ui.text(pill, "Cash", "0", {40, 0}, {280, 80}, 54, look::kGold, engine::TextAlign::Left);

  return cash;
}

}  // namespace scenes
