#pragma once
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
  engine::Ref<engine::Label> gear;  // D, N (held or engine off) or R
  engine::Ref<engine::Label> mode;
  engine::Ref<engine::Entity> steer_buttons;
  engine::Ref<engine::Entity> wheel;
  engine::Ref<engine::Entity> tilt_hint;

  void on_update() override;
};

}  // namespace scenes
