/*
 * Resumes game time when shown, then loads sceneName once four seconds have passed.
 */
#include "game/career/loading4sec.h"

namespace game {

void loading4sec::on_shown() {
  clock().set_time_scale(1);
  start_routine(Loading());
}

engine::Routine loading4sec::Loading() {
  co_await engine::wait(4);
  load_scene(sceneName);
}

}  // namespace game
