/*
 * Shows steel frame 1 on the selected truck at start, but only when the saved start-up value is
 * exactly 1.
 */
#include "game/customization/script1.h"

#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/customization/store.h"

namespace game {

void Script1::on_start() {
  int item = store().get_int(keys::kStartSteelFrame);
  if (item != 1) return;
  log().write("prefs2");
  trucks[store::carNumber - 1]->steelFrames[item]->set_shown(true);
}

}  // namespace game
