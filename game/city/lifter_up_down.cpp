/*
 * Button handlers set two flags, and each update moves the fork according to them.
 */
#include "game/city/lifter_up_down.h"

#include "game/shared/stepping.h"

namespace game {

void LifterUpDown::on_start() { clock().set_time_scale(1); }

void LifterUpDown::on_update() {
  if (up == down) return;
  engine::Entity& target = up ? *targetUp : *targetDown;
  // Scaled by dt(), the step does not depend on the frame rate: speed 2 at 0.02 seconds gives 0.04
  // units.
  fork->set_position(step_towards(fork->position(), target.position(), speed * dt()));
}

void LifterUpDown::LifterUpPress() {
  up = true;
  down = false;
}

void LifterUpDown::LifterDownPress() {
  down = true;
  up = false;
}

// Letting go of either button clears both flags.
void LifterUpDown::LifterUpRelease() { up = down = false; }

void LifterUpDown::LifterDownRelease() { up = down = false; }

}  // namespace game
