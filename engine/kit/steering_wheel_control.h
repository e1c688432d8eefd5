#pragma once
#include "engine/runtime/ref.h"
#include "engine/ui/control.h"

namespace engine {

class Vehicle;

// The on-screen steering wheel: an interface element (its picture) that a
// finger turns by dragging round its centre. It feeds the vehicle's wheel
// source and turns its own picture to match. It keeps its drags, so a panel
// below does not scroll while the wheel turns.
class SteeringWheelControl : public Control {
 public:
  Ref<Vehicle> vehicle;

  bool takes_drags() const override { return true; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_drag(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_hidden() override;
  void on_late_update() override;

 private:
  int finger_ = -1;  // the one pointer that turns it
};

}  // namespace engine
