#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The hitching volume round the spot where a truck backed under the trailer's
// nose stands coupled. A truck in it that stands within a small correction of
// its attach marker's pose is put there, where the trailer coupling takes it,
// while the trailer is held still for a moment. A truck further off (or nose
// first, the wrong way round) is left to back in closer: the help is a nudge,
// never a jump or a turn about.
class Attacher : public engine::Behaviour {
 public:
  float maxShift = 1.0f;  // metres along the ground
  float maxTurn = 15.0f;  // degrees of heading
  // The last correction made, for the level's own checks and the log.
  float lastShift = 0.0f;
  float lastTurn = 0.0f;

  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_stay(engine::Entity& other) override;

 private:
  void Consider(engine::Entity& other);
  engine::Routine Wait();
  bool snapping_ = false;
};

}  // namespace game
