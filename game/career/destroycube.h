#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// A trigger volume that switches off the box collider of whatever enters it,
// so a thing once hit stops getting in the way.
class Destroycube : public engine::Behaviour {
 public:
  void on_trigger_enter(engine::Entity& other) override;
};

}  // namespace game
