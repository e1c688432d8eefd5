/*
 * Builds the title screen, the welcome dialog over it and the loading panels, and hands the dialog
 * and the panels to one game::Splash component that the buttons call into. The component comes
 * first because the button callbacks hold a reference to it, and its privacy link must be filled
 * in before the privacy button's visibility is decided. Nothing here changes screens: the
 * callbacks only forward presses, and the component does the rest.
 */
#include "scenes/splash.h"

#include "engine/device/device.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "game/career/splash.h"
#include "scenes/build/links.h"
#include "scenes/build/loading_panels.h"
#include "scenes/build/menu_stage.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

void build_splash(engine::Scene& scene) {
  // The name must match the "MainMenu" entry in scene_list(), which has a prepare step of its own.
  scene.runtime().prepare_scene("MainMenu");  // where the start-up screen leads
  UiBuilder ui(scene);
  Links links = Links::load(scene.runtime().log());
  prepare_menu_music(scene);

  auto& splash = scene.create("Splash").add<game::Splash>();
  // The game's own privacy page, installed with its data.
  splash.PrivacyLink = links.page("splash_privacy", scene.runtime().service<engine::Device>(),
                                  scene.runtime().log());

  engine::Entity& canvas = engine::CanvasRoot::create(scene, "Canvas");
  engine::Entity& title = ui.screen(canvas, "TitleScreen");
  ui.backdrop(title, "", {0.05f, 0.08f, 0.14f, 1.0f});
  ui.band(title, "Glow", 300, 600).add<engine::Image>("gradient").colour = {0.9f, 0.45f, 0.1f,
                                                                            0.35f};
  ui.picture(title, "Logo", "truck", ref(960, 840), {260, 260}, look::kAccent);
  ui.text(title, "Title", "FIFTHWHEEL", ref(960, 660), {1400, 170}, 150, look::kGold);
  ui.text(title, "Subtitle", "SEMI-TRUCK CAREER", ref(960, 545), {1200, 70}, 54, look::kMuted);

  // The first-run welcome: it waits for the player, so the shade under it
  // keeps the title screen from being touched meanwhile.
  engine::Entity& welcome = ui.screen(canvas, "WelcomePanel", false);
  ui.backdrop(welcome, "", look::kShade);
  engine::Entity& box = ui.node(welcome, "Dialog", ref(960, 540), {1240, 660});
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(box, "Heading", "WELCOME, DRIVER!", {0, 230}, {1100, 90}, 68, look::kAccent);
  ui.text(box, "Body",
          "Haul trailers through ten levels, earn cash\n"
          "and fill your showroom with trucks and hoods.\n"
          "Before you start, please read how we handle\n"
          "your data in our privacy policy.",
          {0, 40}, {1140, 200}, 36, look::kText);
  // The three buttons sit on one row of the 1240 wide dialog: they span -530 to -230, -170 to 170
  // and 230 to 530, so the gaps are 60. A wider button needs the centres moved too.
  auto& exit = ui.button(box, "ExitButton", "EXIT", {-380, -200}, {300, 110}, look::kStop, "power");
  auto& privacy =
      ui.button(box, "PrivacyButton", "PRIVACY", {0, -200}, {340, 110}, look::kPlain, "privacy");
  auto& accept =
      ui.button(box, "AcceptButton", "ACCEPT", {380, -200}, {300, 110}, look::kGo, "check");
  exit.on_click([&splash] { splash.exit(); }, &splash);
  // Hidden where the device gives an app no way to quit; the other two buttons keep their places.
  exit.entity().set_shown(engine::Device::can_quit());
  privacy.on_click([&splash] { splash.Privacy(); }, &splash);
  // A link with no address of its own is not offered.
  privacy.entity().set_shown(!splash.PrivacyLink.empty());
  accept.on_click([&splash] { splash.Welcome(); }, &splash);
  // The component holds the dialog through a Ref, as it does the loading panels below, so it can
  // reach them after this function has returned.
  splash.WelcomePanel = engine::Ref<engine::Entity>(welcome);

  for (engine::Entity* panel : build_loading_panels(ui))
    splash.Loadings.push_back(engine::Ref<engine::Entity>(panel));
}

}  // namespace scenes
