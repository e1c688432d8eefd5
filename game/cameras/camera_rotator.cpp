/*
 * Scales the yaw step by frame time, so the turn rate holds at any frame rate.
 */
#include "game/cameras/camera_rotator.h"

namespace game {

void camerarotator::on_update() { entity().rotate({0.0f, speed * dt(), 0.0f}); }

}  // namespace game
