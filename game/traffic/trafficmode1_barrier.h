#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The traffic mode's vehicle barrier: a car arriving holds the barrier's body
// and raises the arm; anything leaving lowers it. Its flags are "Animon" and
// "Animoff" and are never set back.
class TRAFFICMODE1 : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> bariiers;  // the barrier, with its animation

  void on_trigger_enter(engine::Entity& other) override;
  void on_trigger_exit(engine::Entity& other) override;
};

}  // namespace game
