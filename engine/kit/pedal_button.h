#pragma once
#include "engine/kit/pedal.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {

class Vehicle;

// An on-screen driving button (left, right, gas, brake, handbrake) on an
// interface element: held while a finger is on it. Hidden mid-press (the
// controls panel closing), it lets go of what it held.
class PedalButton : public Behaviour {
 public:
  Ref<Vehicle> vehicle;
  Pedal pedal = Pedal::kGas;

  bool held() const { return holds_ > 0; }
  void on_pointer_down(const PointerEvent& e) override;
  void on_pointer_up(const PointerEvent& e) override;
  void on_hidden() override;

 private:
  int holds_ = 0;
};

}  // namespace engine
