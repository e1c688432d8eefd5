#include "scenes/menu/store_on_return.h"

#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/garage/menu_scene.h"

namespace scenes {

bool StoreOnReturn::from_garage = false;

void StoreOnReturn::on_start() {
  if (!from_garage) return;
  from_garage = false;
  // A save that has not seen the privacy notice yet starts as a first launch.
  if (store().get_int(game::keys::kPrivacyAccepted) != 1) return;
  menu->ButtonFunction("play");
}

}  // namespace scenes
