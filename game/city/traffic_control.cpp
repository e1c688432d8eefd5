/*
 * Halts the vehicle and schedules its restart from two pairs of hooks, trigger and collision. Both
 * entries go through halt() and both exits start a Resume routine, which nothing cancels once it
 * waits.
 */
#include "game/city/traffic_control.h"

#include "engine/audio/sound_source.h"
#include "engine/kit/path_follower.h"
#include "game/ambience/rotate.h"
#include "game/core/required.h"

namespace game {

void TrafficControl::on_trigger_enter(engine::Entity& other) {
  if (other.tag() != "Player") return;
  log().write("ok");
  halt();
}

void TrafficControl::on_trigger_exit(engine::Entity& other) {
  if (other.tag() == "Player") start_routine(Resume(false));
}

void TrafficControl::on_collision_enter(engine::Entity& other) {
  if (other.tag() == "Player") halt();
}

void TrafficControl::on_collision_exit(engine::Entity& other) {
  if (other.tag() == "Player") start_routine(Resume(true));
}

void TrafficControl::Stoping() { spin(false, 4); }

void TrafficControl::halt() {
  required<engine::PathFollower>(entity()).pause();
  required<engine::SoundSource>(entity()).play_once(Collect);
  spin(false, 4);
}

void TrafficControl::spin(bool on, int count) {
  for (int i = 0; i < count; ++i) required<Rotate>(*Wheels[i]).set_enabled(on);
}

engine::Routine TrafficControl::Resume(bool every_wheel) {
  co_await engine::wait(kResumeAfter);
  required<engine::PathFollower>(entity()).resume();
  // halt() stops wheels 0 to 3, so restarting 4 undoes it. A collision exit enables the whole list
  // instead: with 6 wheels, 4 and 5 as well.
  spin(true, every_wheel ? Wheels.count() : 4);
}

}  // namespace game
