#include "game/city/police_men.h"

#include "game/core/required.h"
#include "game/shared/stepping.h"

namespace game {

PoliceMen* PoliceMen::_instance = nullptr;

void PoliceMen::on_start() {
  if (!_instance) _instance = this;
  anim = &required<engine::AnimController>(entity());
}

void PoliceMen::on_destroyed() {
  // The scene that held it is going: nothing may reach it through the class any more.
  if (_instance == this) _instance = nullptr;
}

float PoliceMen::distance() const {
  return glm::distance(entity().position(), MoveToW[count]->position());
}

void PoliceMen::on_update() {
  // Once a luggage sequence has moved it past the last waypoint it has nowhere to go.
  if (count >= MoveToW.count()) return;
  engine::Entity& self = entity();
  self.set_position(step_towards(self.position(), MoveToW[count]->position(), speed * dt()));
  const int n = MoveToW.count();
  if (distance() <= Distance && count < n - 6) ++count;
  if (distance() <= Distance && count < n - 2) ++count;
  if (distance() <= Distance && count < n - 1) ++count;
  if (distance() <= Distance && count == n - 1) face_towards(self, look[count]->position());
}

void PoliceMen::Bag_Process() {
  start_routine(Luggage());
  anim->set_flag("Idle", false);
  anim->set_flag("Luggage", true);
}

void PoliceMen::Passenger_Walk() { anim->set_flag("Walk", true); }

engine::Routine PoliceMen::Luggage() {
  co_await engine::wait(4);
  ++count;
  anim->set_flag("Putting", true);
  anim->set_flag("Luggage", false);
  co_await engine::wait(1);
  Bag->set_shown(false);
  co_await engine::wait(2);
  anim->set_flag("Putting", false);
  anim->set_flag("Walk", true);
}

}  // namespace game
