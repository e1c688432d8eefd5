/*
 * Advances a loading curtain's bar and spinner from one running total of unscaled time, which
 * on_shown() sets back to zero.
 */
#include "scenes/build/curtain_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/entity.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"

namespace scenes {

void CurtainProgress::on_update() {
  elapsed_ += runtime().clock().unscaled_dt();
  // A length of zero or less shows a full bar at once, without dividing.
  float done = seconds > 0.0 ? static_cast<float>(std::min(elapsed_ / seconds, 1.0)) : 1.0f;
  if (engine::Image* b = bar.get()) b->set_fill(done);
  if (engine::Entity* s = spinner.get()) {
    float angle = -static_cast<float>(std::fmod(elapsed_ * turn_speed, 360.0));
    s->set_local_rotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
  }
}

}  // namespace scenes
