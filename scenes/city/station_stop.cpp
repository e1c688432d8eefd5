/*
 * Times the porter's two actions by the truck's entry and exit, with served_ and served_at_
 * carrying the state between them.
 */
#include "scenes/city/station_stop.h"

#include "game/city/police_men.h"

namespace scenes {

void StationStop::on_trigger_enter(engine::Entity& other) {
  if (other.tag() != "Player" || served_) return;
  served_ = true;
  served_at_ = clock().time();
  porter->Bag_Process();
}

void StationStop::on_trigger_exit(engine::Entity& other) {
  if (other.tag() == "Player" && served_) start_routine(walk_on());
}

engine::Routine StationStop::walk_on() {
  // Leaving 3 s after entry waits 4 s more; after 7 s, none.
  double left = served_at_ + kBagSeconds - clock().time();
  if (left > 0) co_await engine::wait(left);
  porter->Passenger_Walk();
}

}  // namespace scenes
