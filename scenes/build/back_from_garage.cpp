#include "scenes/build/back_from_garage.h"

#include "engine/runtime/entity.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace scenes {

void BackFromGarage::on_start() {
  if (!pending) return;
  pending = false;
  // A save that has not seen the privacy notice yet starts as a first launch.
  if (store().get_int(game::keys::kPrivacyAccepted) != 1) return;
  coinbar->set_shown(true);
}

}  // namespace scenes
