/*
 * Keeps named flags, which describe lists in name order, and runs a timed swing that turns an
 * entity from its rest rotation.
 */
#include "game/city/animation.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/runtime/entity.h"

namespace game {

std::string AnimationFlags::describe() const {
  std::string out;
  for (const auto& [name, on] : flags_) {
    if (!out.empty()) out += " ";
    out += name + (on ? "=1" : "=0");
  }
  return out;
}

// Taken once at creation, so a replay starts from the same pose and the turns do not add up.
void SwingOnEnable::on_created() { closed_ = entity().local_rotation; }

void SwingOnEnable::on_shown() { t_ = 0.0f; }

void SwingOnEnable::on_update() {
  t_ = std::min(t_ + dt(), seconds);
  // A duration of zero goes straight to the end and avoids the division. With 2 seconds and 90
  // degrees, t_ 0.5 gives k 0.25, eased 0.15625 and about 14 degrees.
  float k = seconds > 0.0f ? t_ / seconds : 1.0f;
  // Eased so the door starts and stops gently.
  float eased = k * k * (3.0f - 2.0f * k);
  entity().local_rotation =
      closed_ * glm::angleAxis(glm::radians(degrees * eased), glm::vec3(0, 1, 0));
}

}  // namespace game
