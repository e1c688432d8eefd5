/*
 * A routine started with the scene shows one of three entities at a time; with speed 0.5 a round
 * takes 1.5 seconds.
 */
#include "game/city/moving_arrows.h"

namespace game {

void MovingArrows::on_start() { start_routine(load()); }

void MovingArrows::only(engine::Entity& stage) {
  // Compared by address, so stage must be one of the three.
  for (engine::Entity* e : {&*one, &*two, &*three}) e->set_shown(e == &stage);
}

engine::Routine MovingArrows::load() {
  // One stage after another, over and over.
  for (;;) {
    only(*one);
    co_await engine::wait(speed);
    only(*two);
    co_await engine::wait(speed);
    only(*three);
    co_await engine::wait(speed);
  }
}

}  // namespace game
