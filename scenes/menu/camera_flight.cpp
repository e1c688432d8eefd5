/*
 * Moves a camera along an eased straight path, holding the end pose once the time is up.
 */
#include "scenes/menu/camera_flight.h"

#include <algorithm>

#include "engine/runtime/entity.h"

namespace scenes {

void CameraFlight::on_shown() {
  elapsed_ = 0.0;
  place(0.0);
}

void CameraFlight::on_update() {
  elapsed_ += dt();
  place(elapsed_);
}

void CameraFlight::place(double t) {
  // A zero or negative duration goes straight to the end, avoiding the division.
  float k = seconds > 0 ? static_cast<float>(std::clamp(t / seconds, 0.0, 1.0)) : 1.0f;
  k = k * k * (3.0f - 2.0f * k);
  entity().set_local_position(glm::mix(from, to, k));
  entity().look_at(glm::mix(look_from, look_to, k));
}

}  // namespace scenes
