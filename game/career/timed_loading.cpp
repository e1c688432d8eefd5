/*
 * Each show resets the time scale, starts the wait for wait_seconds_ that ends in loading
 * sceneName, and optionally turns the screen.
 */
#include "game/career/timed_loading.h"

#include "engine/device/device.h"

namespace game {

void TimedLoading::on_shown() {
  clock().set_time_scale(1);
  start_routine(Loading());
  if (turns_landscape_) device().set_orientation(engine::Orientation::landscape_left);
}

engine::Routine TimedLoading::Loading() {
  co_await engine::wait(wait_seconds_);
  load_scene(sceneName);
}

}  // namespace game
