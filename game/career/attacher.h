#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The hitching volume ahead of the trailer's nose. The truck driving in is
// put at its attach marker's pose, where the trailer coupling takes it, while
// the trailer is held still for a moment.
class Attacher : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Entity& other) override;

 private:
  engine::Routine Wait();
};

}  // namespace game
