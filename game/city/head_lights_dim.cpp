/*
 * Being shown lights the selected truck's dim set and hides its dark one.
 */
#include "game/city/head_lights_dim.h"

namespace game {

void HeadLightsDim::on_shown() { select(true, false); }

}  // namespace game
