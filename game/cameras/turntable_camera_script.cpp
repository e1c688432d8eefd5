#include "game/cameras/turntable_camera_script.h"

#include <cmath>

#include "engine/input/input.h"

namespace game {

void camerascript::on_start() { f_difX = 0.0f; }

void camerascript::turn(float degrees) { entity().rotate({0.0f, degrees, 0.0f}); }

void camerascript::on_update() {
  const engine::Input& in = input();
  float m = in.axis(engine::Input::Axis::PointerX);
  if (in.pointer_down()) {
    f_difX = 0.0f;
  } else if (in.pointer_held()) {
    // f_lastX holds the last motion negated, so a steady drag of m turns by
    // about 2m a frame: a quick, direct feel for a small stand.
    f_difX = std::abs(f_lastX - m);
    if (f_lastX < m) {
      i_direction = 1;
      turn(f_difX);
    } else if (f_lastX > m) {
      i_direction = -1;
      turn(-f_difX);
    }
    f_lastX = -m;
  } else if (f_difX != 0.0f) {
    f_difX = kIdleStep;
    turn(kIdleStep * static_cast<float>(i_direction));
  }
}

}  // namespace game
