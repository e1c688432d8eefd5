/*
 * Being shown is the trigger: the dim set goes out with the same call.
 */
#include "game/city/head_lights_dark.h"

namespace game {

void HeadLightsDark::on_shown() { select(false, true); }

}  // namespace game
