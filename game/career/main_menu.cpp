/*
 * Sets up the device and the cash labels at start, then answers the menu's buttons. Those that
 * change panels start routines, which raise the inherited curtain, wait and then show the next
 * panel; the settings routine does without the curtain. The link buttons and exit call the device
 * directly.
 */
#include "game/career/main_menu.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/career/graphics_quality.h"
#include "game/core/keys.h"

namespace game {

int MainMenu::ModeNo = 0;

void MainMenu::on_start() {
  device().set_target_frame_rate(60);
  audio().set_master_volume(1);
  // The test is on the optional, not on the number, so level 0 is still applied; an empty result
  // skips the call.
  if (auto level = quality_for_memory(device().memory_mb())) device().set_quality(*level);
  audio().set_master_volume(1);
  device().set_keep_awake(true);
  std::string cash = std::to_string(store().get_int(keys::kTotalCash));
  for (auto& label : TotalCash) label->text = cash;
}

void MainMenu::PlayBtn() { start_routine(Play()); }
void MainMenu::Modeno(int n) { ModeNo = n; }
void MainMenu::ModeSelectionBtn() { start_routine(modeselectionbtn()); }
void MainMenu::OpenworldLevel() { start_routine(openworldlevels()); }
void MainMenu::BackToModeSelection() { start_routine(backtomodeselection()); }
void MainMenu::BackToMainMenu() { start_routine(backtomainmenu()); }
void MainMenu::Exitmodeselection() { start_routine(exitmodeselection()); }
void MainMenu::SettingBTn() { start_routine(settingbTn()); }
void MainMenu::ADMainMenu() { device().open_link(AdMainMenuLink); }
void MainMenu::AdModeSelectio() { device().open_link(AdModeSelectionLink); }
void MainMenu::MoreGames() { device().open_link(MoreGamesLink); }
void MainMenu::Privacy() { device().open_link(PrivacyLink); }
void MainMenu::exit() { device().quit(); }

engine::Routine MainMenu::Play() {
  Mainmenu->set_shown(false);
  // The curtain runs in a routine of its own, so the wait below passes alongside its three seconds
  // and does not add to them.
  StartLoadingProcess();
  co_await engine::wait(3);
  ModeSelection->set_shown(true);
}

engine::Routine MainMenu::modeselectionbtn() {
  // Modeno must have set the mode before this runs. For a mode other than 0 the button does
  // nothing, not even raise the curtain.
  if (ModeNo != 0) co_return;
  StartLoadingProcess();
  // The mode panel comes up behind the curtain, a second before it lifts.
  co_await engine::wait(2);
  ModeLevels[0]->set_shown(true);
}

engine::Routine MainMenu::openworldlevels() {
  StartLoadingProcess();
  ModeSelection->set_shown(false);
  co_await engine::wait(3);
  ModeLevels[0]->set_shown(true);
}

engine::Routine MainMenu::backtomodeselection() {
  // Hides every mode panel, so it need not know which one was open.
  for (auto& panel : ModeLevels) panel->set_shown(false);
  StartLoadingProcess();
  co_await engine::wait(3);
  ModeSelection->set_shown(true);
}

engine::Routine MainMenu::backtomainmenu() {
  StartLoadingProcess();
  ModeSelection->set_shown(false);
  co_await engine::wait(3);
  Mainmenu->set_shown(true);
}

// Not a coroutine itself: it hands back the routine made by backtomainmenu, and start_routine runs
// that.
engine::Routine MainMenu::exitmodeselection() { return backtomainmenu(); }

engine::Routine MainMenu::settingbTn() {
  Mainmenu->set_shown(false);
  co_await engine::next_frame();
  SettingPanel->set_shown(true);
}

}  // namespace game
