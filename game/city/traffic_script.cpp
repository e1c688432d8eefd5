/*
 * Sets the barrier's flags on the first stay call in a "stop" zone and reverses them on exit;
 * coins keeps the repeated stay calls from doing it again.
 */
#include "game/city/traffic_script.h"

#include "game/core/required.h"

namespace game {

void trafficScript::on_trigger_stay(engine::Entity& other) {
  if (other.tag() != "stop" || coins) return;
  coins = true;
  barrier = &required<engine::AnimController>(other.child(0).child(0));
  barrier->set_flag("AnimOn", true);
  barrier->set_flag("AnimOff", false);
}

void trafficScript::on_trigger_exit(engine::Entity& other) {
  if (other.tag() != "stop") return;
  coins = false;
  barrier->set_flag("AnimOn", false);
  barrier->set_flag("AnimOff", true);
}

}  // namespace game
