/*
 * Sets both sets in one call; carNumber counts from 1, so truck 1 uses entry 0.
 */
#include "game/city/head_light_sets.h"

#include "game/customization/store.h"

namespace game {

void HeadLightSets::select(bool dim, bool dark) {
  LightDim[store::carNumber - 1]->set_shown(dim);
  LightDark[store::carNumber - 1]->set_shown(dark);
}

}  // namespace game
