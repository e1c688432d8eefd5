/*
 * Adds the same yaw on each update without frame time, so 60 frames turn 18 degrees.
 */
#include "game/cameras/gr_cam_rotate.h"

namespace game {

void GRCamRotate::on_update() { entity().rotate({0.0f, kStep, 0.0f}); }

}  // namespace game
