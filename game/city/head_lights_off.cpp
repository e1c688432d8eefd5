#include "game/city/head_lights_off.h"

#include "game/customization/store.h"

namespace game {

void HeadLightsOff::on_shown() {
  LightDim[store::carNumber - 1]->set_shown(false);
  LightDark[store::carNumber - 1]->set_shown(false);
}

}  // namespace game
