/*
 * Being shown hides both the dim and the dark set.
 */
#include "game/city/head_lights_off.h"

namespace game {

void HeadLightsOff::on_shown() { select(false, false); }

}  // namespace game
