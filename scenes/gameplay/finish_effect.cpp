#include "scenes/gameplay/finish_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/runtime/entity.h"

namespace scenes {

void FinishEffect::on_start() {
  if (banner) banner->set_shown(false);
  armed_.assign(finishes.size(), true);
}

void FinishEffect::on_update() {
  for (size_t i = 0; i < finishes.size(); ++i) {
    engine::Entity* f = finishes[i].get();
    if (!f) continue;
    // Hidden by itself (used up), not with its phase's objects.
    bool used = !f->shown_self();
    if (used && armed_[i]) start_routine(Play());
    armed_[i] = !used;
  }
}

engine::Routine FinishEffect::Play() {
  if (sound) {
    sound->play_once("air_brake");
    sound->play_once("coin");
  }
  if (!banner) co_return;
  banner->set_shown(true);
  // Swells in over a third of a second, then breathes until the panel comes.
  double t = 0.0;
  while (t < seconds) {
    co_await engine::next_frame();
    t += dt();
    float grow = static_cast<float>(std::min(t / 0.33, 1.0));
    float breathe = 1.0f + 0.04f * std::sin(static_cast<float>(t) * 6.0f);
    float s = (0.4f + 0.6f * grow) * breathe;
    banner->set_local_scale(glm::vec3(s, s, 1.0f));
  }
  banner->set_shown(false);
}

}  // namespace scenes
