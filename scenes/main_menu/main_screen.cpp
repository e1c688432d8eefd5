/*
 * Builds the main menu panel, with the title and career buttons in a right-hand column and a
 * promotion button placed directly on the panel. Each button only forwards its click to a method
 * of the menu, which is captured by reference and so must outlive the handlers. Whether privacy
 * and exit are shown is decided once, during the build, so PrivacyLink has to be filled in before
 * the call.
 */
#include "engine/device/device.h"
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

Entity& build_main_screen(UiBuilder& ui, Entity& canvas, game::MainMenu& menu) {
  engine::Scene& scene = ui.scene();
  // The column holds its title and buttons, so they stay together on the
  // right edge whichever way the screen is turned.
  Entity& main = ui.screen(canvas, "Mainmenu");
  Entity& column = scene.create("Column", &main);
  {
    auto& r = column.add<engine::Rect>();
    // The anchors span the right edge from bottom to top, so only the width is an offset. Shifting
    // by 380, half of 760, keeps the column flush with the edge.
    r.set_anchors({1.0f, 0.0f}, {1.0f, 1.0f});
    r.set_size_offset({760.0f, 0.0f});
    r.set_anchored_position({-380.0f, 0.0f});
    column.add<engine::Image>("").colour = look::kPanel;
  }
  // A height of the landscape reference as an offset from the column's middle.
  auto row = [](float y) { return glm::vec2(0.0f, y - 540.0f); };
  // With the middle at 540, row(850) lands 310 above it and row(136) lands 404 below.
  ui.text(column, "Title", "FIFTHWHEEL", row(850), {720, 130}, 100, look::kGold);
  ui.text(column, "Subtitle", "SEMI-TRUCK CAREER", row(765), {720, 60}, 40, look::kMuted);
  ui.button(column, "PlayButton", "PLAY", row(630), {560, 140}, look::kGo, "play")
      .on_click([&menu] { menu.PlayBtn(); }, &menu);
  ui.button(column, "SettingsButton", "SETTINGS", row(490), {520, 105}, look::kPlain, "settings")
      .on_click([&menu] { menu.SettingBTn(); }, &menu);
  ui.button(column, "MoreGamesButton", "MORE GAMES", row(372), {520, 105}, look::kPlain, "grid")
      .on_click([&menu] { menu.MoreGames(); }, &menu);
  auto& privacy =
      ui.button(column, "PrivacyButton", "PRIVACY", row(254), {520, 105}, look::kPlain, "privacy");
  privacy.on_click([&menu] { menu.Privacy(); }, &menu);
  // A link with no address of its own is not offered.
  privacy.entity().set_shown(!menu.PrivacyLink.empty());
  auto& exit = ui.button(column, "ExitButton", "EXIT", row(136), {520, 105}, look::kStop, "power");
  exit.on_click([&menu] { menu.exit(); }, &menu);
  // The button is built on every device and merely hidden where the program cannot quit.
  exit.entity().set_shown(engine::Device::can_quit());
  {
    auto& promo = ui.button(main, "PromotionButton", "", ref(260, 160), {420, 220}, look::kCalm);
    Entity& e = promo.entity();
    // The art lets the pointer through, so a press on it still reaches the button underneath.
    ui.picture(e, "Art", "truck", {-120, 10}, {150, 150}).catches_pointer = false;
    ui.text(e, "Name", "HARBOUR\nHAULER", {70, 35}, {250, 110}, 40, look::kText);
    ui.text(e, "Call", "GET IT FREE", {70, -65}, {250, 50}, 30, look::kGold);
    promo.on_click([&menu] { menu.ADMainMenu(); }, &menu);
  }

  return main;
}

}  // namespace scenes
