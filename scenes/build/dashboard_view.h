#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Vehicle;
}  // namespace engine

namespace scenes {

// Keeps the driving controls in step with the truck: the speed readout and
// its gear mark, the control-mode button's caption, and which steering
// control is on screen (the buttons, the wheel, or the hint to tilt).
class DashboardView : public engine::Behaviour {
 public:
  engine::Ref<engine::Vehicle> vehicle;
  engine::Ref<engine::Label> speed;
  // D or R while rolling, by the gear; at a standstill N, unless a pedal is
  // held that moves the truck off (the brake backs up in reverse).
  engine::Ref<engine::Label> gear;
  engine::Ref<engine::Label> mode;
  engine::Ref<engine::Entity> steer_buttons;
  engine::Ref<engine::Entity> wheel;
  engine::Ref<engine::Entity> tilt_hint;
  // Buttons kept above this layout's steering while it is shown (the engine's
  // START, the forklift's fork), each pinned to the steering's corner.
  struct OverSteering {
    engine::Ref<engine::Entity> button;
    glm::vec2 anchor{0, 0}, offset{0, 0}, size{0, 0};
  };
  std::vector<OverSteering> over_steering;

  void on_update() override;
};

}  // namespace scenes
