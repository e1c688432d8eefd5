#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Image;
}

namespace scenes {

// Motion on a loading curtain: a bar that fills over the curtain's time and
// a wheel that turns, so the wait never looks like a frozen picture. Counted
// from each showing of the panel it sits on, in frames' real time (a curtain
// shown from a paused game still moves).
class CurtainProgress : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bar;       // filled left to right
  engine::Ref<engine::Entity> spinner;  // turned
  double seconds = 3.0;                 // the curtain's length
  float turn_speed = 240.0f;            // degrees a second

  void on_shown() override { elapsed_ = 0.0; }
  void on_update() override;

 private:
  double elapsed_ = 0.0;
};

}  // namespace scenes
