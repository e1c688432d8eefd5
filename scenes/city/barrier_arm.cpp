#include "scenes/city/barrier_arm.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "game/city/animation.h"
#include "game/core/required.h"

namespace scenes {

void BarrierArm::on_update() {
  auto& flags = game::required<game::AnimationFlags>(entity());
  float goal = angle_;
  if (flags.get_bool("AnimOn")) goal = open_degrees;
  if (flags.get_bool("AnimOff")) goal = 0.0f;
  float step = degrees_per_second * dt();
  angle_ = goal > angle_ ? std::min(goal, angle_ + step) : std::max(goal, angle_ - step);
  // The arm lies along +X from its hinge and lifts about the road's direction.
  entity().local_rotation = glm::angleAxis(glm::radians(angle_), glm::vec3(0, 0, 1));
}

}  // namespace scenes
