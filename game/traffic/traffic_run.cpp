/*
 * Takes one attempt from the trigger that ends it to the button that leaves it. Both endings go
 * through end_run, whose flag makes later triggers do nothing. Pausing stops the clock, so resume,
 * replay, next and Home each set it back to 1 first.
 */
#include "game/traffic/traffic_run.h"

#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "game/core/hand_over.h"
#include "game/core/required.h"

namespace game {

void TrafficRun::on_trigger_enter(engine::Entity& other) {
  if (other.tag() == "complete") complete();
  if (other.tag() == "fail") fail();
}

void TrafficRun::end_run() {
  over = true;
  // The truck stays where the run ended, its engine quiet.
  required<engine::Body>(entity()).set_kinematic(true);
  // The vehicle is optional here, unlike the body: without one, only the muting is skipped.
  if (auto* v = entity().get<engine::Vehicle>()) {
    v->max_volume = 0;
    v->idle_volume = 0;
  }
  controlbtns->set_shown(false);
  drvcanvas->set_shown(false);
}

void TrafficRun::complete() {
  if (over) return;
  end_run();
  if (finish) finish->set_shown(false);
  completepanel->set_shown(true);
}

void TrafficRun::fail() {
  if (over) return;
  end_run();
  failpnl->set_shown(true);
}

void TrafficRun::Pause() {
  pausepnl->set_shown(true);
  clock().set_time_scale(0);
}

void TrafficRun::resume() {
  pausepnl->set_shown(false);
  clock().set_time_scale(1);
}

void TrafficRun::replay() {
  clock().set_time_scale(1);
  load_scene("trafficmode1");
}

void TrafficRun::next() {
  clock().set_time_scale(1);
  completepanel->set_shown(false);
  Loadingpanel->set_shown(true);
  // Indices run from 0 to 9: finishing 9 returns to the menu, while 8 moves on to 9.
  if (MenuChoices::trafiiclevel >= kLevels - 1) {
    load_scene("Menu");
    return;
  }
  MenuChoices::trafiiclevel += 1;
  load_scene("trafficmode1");
}

void TrafficRun::Home() {
  clock().set_time_scale(1);
  load_scene("Menu");
}

}  // namespace game
