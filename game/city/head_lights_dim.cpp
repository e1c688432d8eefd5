#include "game/city/head_lights_dim.h"

#include "game/customization/store.h"

namespace game {

void HeadLightsDim::on_shown() {
  LightDim[store::carNumber - 1]->set_shown(true);
  LightDark[store::carNumber - 1]->set_shown(false);
}

}  // namespace game
