/*
 * Pairs each press passed to the vehicle's input with one release for as long as the vehicle
 * exists.
 */
#include "engine/kit/pedal_button.h"

#include "engine/kit/vehicle.h"

namespace engine {

void PedalButton::on_pointer_down(const PointerEvent&) {
  vehicle->input().buttons.press(pedal);
  ++holds_;
}

void PedalButton::on_pointer_up(const PointerEvent&) {
  // A lift that arrives after on_hidden has emptied the count releases nothing.
  if (holds_ == 0) return;
  --holds_;
  if (Vehicle* v = vehicle.get()) v->input().buttons.release(pedal);
}

void PedalButton::on_hidden() {
  Vehicle* v = vehicle.get();
  for (; holds_ > 0; --holds_)
    if (v) v->input().buttons.release(pedal);
}

}  // namespace engine
