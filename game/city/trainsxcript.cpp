/*
 * Runs the crossing's lamps through one routine that calls show() before and after its wait.
 */
#include "game/city/trainsxcript.h"

namespace game {

void trainsxcript::on_trigger_enter(engine::Entity& other) {
  if (other.tag() == "lights" || other.tag() == "lights1") start_routine(Stop());
}

engine::Routine trainsxcript::Stop() {
  show(true);
  co_await engine::wait(kStopTime);
  show(false);
}

void trainsxcript::show(bool stop) {
  trafficlightred->set_shown(stop);
  trafficlightgreen->set_shown(!stop);
  // Even lamps follow stop and odd ones its opposite: with stop true, 0, 2 and 4 are shown and 1,
  // 3 and 5 hidden.
  for (int i = 0; i < 6; ++i) trafficlights[i]->set_shown(stop == (i % 2 == 0));
}

}  // namespace game
