#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// The traffic mode's run, on each of its trucks: the "complete" volume ends
// the level (its panel carries the unlock marker), a "fail" volume (the truck
// off the road) ends the run; the panels' buttons go on to the next level,
// play it again or return to the garage menu.
class TrafficRun : public engine::Behaviour {
 public:
  static constexpr int kLevels = 10;

  engine::Ref<engine::Entity> completepanel;
  engine::Ref<engine::Entity> failpnl;
  engine::Ref<engine::Entity> pausepnl;
  engine::Ref<engine::Entity> controlbtns;  // the game's buttons, hidden once the run is over
  engine::Ref<engine::Entity> drvcanvas;    // the truck's controls, likewise
  engine::Ref<engine::Entity> Loadingpanel;
  engine::Ref<engine::Entity> finish;  // the level's finish marker, put away once reached
  bool over = false;                   // finished or failed: the first volume decides

  void on_trigger_enter(engine::Entity& other) override;

  void complete();
  void fail();
  void Pause();
  void resume();
  void replay();
  void next();  // the next level; the garage menu after the last
  void Home();

 private:
  void end_run();
};

}  // namespace game
