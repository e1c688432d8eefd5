#include "engine/kit/steering_wheel_control.h"

#include "engine/kit/vehicle.h"
#include "engine/ui/rect.h"

namespace engine {

void SteeringWheelControl::on_pointer_down(const PointerEvent& e) {
  if (finger_ >= 0 || !interactive()) return;  // a second finger does not grab it too
  finger_ = e.pointer;
  WheelSource& w = vehicle->input().wheel;
  if (Rect* r = entity().get<Rect>()) w.centre = r->screen_center();
  w.press(e.position);
}

void SteeringWheelControl::on_pointer_drag(const PointerEvent& e) {
  if (e.pointer == finger_) vehicle->input().wheel.drag(e.position);
}

void SteeringWheelControl::on_pointer_up(const PointerEvent& e) {
  if (e.pointer != finger_) return;
  finger_ = -1;
  if (Vehicle* v = vehicle.get()) v->input().wheel.release();
}

void SteeringWheelControl::on_hidden() {
  if (finger_ < 0) return;
  finger_ = -1;
  if (Vehicle* v = vehicle.get()) v->input().wheel.release();
}

void SteeringWheelControl::on_late_update() {
  // Clockwise on a screen whose y points up is a negative turn about z.
  if (Vehicle* v = vehicle.get())
    entity().set_local_rotation(
        glm::angleAxis(glm::radians(-v->input().wheel.angle()), glm::vec3(0, 0, 1)));
}

}  // namespace engine
