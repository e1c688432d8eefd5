#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Camera;
}

namespace game {

// A world-space sign that stays upright and turns about its vertical axis so
// its face is square to the main camera's line of sight.
class Billboard : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> m_Camera;  // the main camera, taken at start

  void on_start() override;
  void on_late_update() override;
};

}  // namespace game
