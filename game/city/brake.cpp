/*
 * Sets the drag on the selected truck's body; store::carNumber counts from 1, so truck 1 is
 * Car[0].
 */
#include "game/city/brake.h"

#include "engine/physics/body.h"
#include "game/core/required.h"
#include "game/customization/store.h"

namespace game {

void brake::BrakeStart() { required<engine::Body>(*Car[store::carNumber - 1]).set_drag(kHeld); }

void brake::BrakeEnd() { required<engine::Body>(*Car[store::carNumber - 1]).set_drag(kReleased); }

}  // namespace game
