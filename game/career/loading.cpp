/*
 * Resumes game time, turns the screen to landscape left and loads sceneName after a six-second
 * wait.
 */
#include "game/career/loading.h"

#include "engine/device/device.h"

namespace game {

void loading::on_shown() {
  clock().set_time_scale(1);
  start_routine(Loading());
  device().set_orientation(engine::Orientation::landscape_left);
}

engine::Routine loading::Loading() {
  co_await engine::wait(6);
  load_scene(sceneName);
}

}  // namespace game
