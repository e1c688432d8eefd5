#include "game/ambience/wheel_rotator.h"

namespace game {

void wheelrotator::on_update() {
  float step = speed * dt();
  // One axis at a time, X then Y then Z, each about the axes the last turn left.
  if (x) entity().rotate({step, 0.0f, 0.0f});
  if (y) entity().rotate({0.0f, step, 0.0f});
  if (z) entity().rotate({0.0f, 0.0f, step});
}

}  // namespace game
