/*
 * Shows grill light 1 on the selected truck at start, but only when the saved start-up value is
 * exactly 1.
 */
#include "game/customization/scrip2.h"

#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/customization/store.h"

namespace game {

void scrip2::on_start() {
  int item = store().get_int(keys::kStartGrill);
  if (item != 1) return;
  log().write("prefrenceget1");
  trucks[store::carNumber - 1]->grillLights[item]->set_shown(true);
}

}  // namespace game
