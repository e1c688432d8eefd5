#include "game/city/head_lights_dark.h"

#include "game/customization/store.h"

namespace game {

void HeadLightsDark::on_shown() {
  LightDim[store::carNumber - 1]->set_shown(false);
  LightDark[store::carNumber - 1]->set_shown(true);
}

}  // namespace game
