#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// A three-stage arrow sign: each stage shows alone for `speed` seconds, round
// and round for as long as the scene runs.
class MovingArrows : public engine::Behaviour {
 public:
  engine::Ref<engine::Entity> one;
  engine::Ref<engine::Entity> two;
  engine::Ref<engine::Entity> three;
  float speed = 0.0f;  // seconds a stage

  void on_start() override;

 private:
  engine::Routine load();
  void only(engine::Entity& stage);
};

}  // namespace game
