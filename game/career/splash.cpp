#include "game/career/splash.h"

#include "engine/device/device.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

void Splash::on_start() {
  if (store().get_int(keys::kWelcomeConfirmed) != 0) {
    StartLoadingProcess();
    return;
  }
  WelcomePanel->set_shown(true);
}

void Splash::Welcome() { start_routine(welcome()); }

engine::Routine Splash::welcome() {
  WelcomePanel->set_shown(false);
  // Saved before the curtain, so quitting during it never brings the welcome back.
  store().set_int(keys::kWelcomeConfirmed, 1);
  StartLoadingProcess();
  co_return;
}

void Splash::CurtainEnded() {
  // The save may have been cleared during the curtain: then stay here.
  if (store().get_int(keys::kWelcomeConfirmed) != 0) {
    load_scene("MainMenu");
    return;
  }
  HideAllLoadingPanels();
}

void Splash::Privacy() { device().open_link(PrivacyLink); }

void Splash::exit() { device().quit(); }

}  // namespace game
