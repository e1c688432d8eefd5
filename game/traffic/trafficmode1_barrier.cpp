/*
 * Turns trigger events into animation flags: entry acts only for the tag "Car", and the drag goes
 * on this entity's own body, the flags to bariiers.
 */
#include "game/traffic/trafficmode1_barrier.h"

#include "engine/anim/anim_controller.h"
#include "engine/physics/body.h"
#include "game/core/required.h"

namespace game {

void TRAFFICMODE1::on_trigger_enter(engine::Entity& other) {
  if (other.tag() != "Car") return;
  required<engine::Body>(entity()).set_drag(2);
  required<engine::AnimController>(*bariiers).set_flag("Animon", true);
}

void TRAFFICMODE1::on_trigger_exit(engine::Entity&) {
  required<engine::AnimController>(*bariiers).set_flag("Animoff", true);
}

}  // namespace game
