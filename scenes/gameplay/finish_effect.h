#pragma once
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class SoundSource;
}

namespace scenes {

// The delivery's moment: when a level's finish trigger is used up (the
// truck's script hides it), a "DELIVERED" banner swells in over the yard with
// the air brakes' hiss and a coin's ring, filling the two seconds before the
// result panel.
class FinishEffect : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Entity>> finishes;
  engine::Ref<engine::Entity> banner;
  engine::Ref<engine::SoundSource> sound;
  double seconds = 2.0;

  void on_start() override;
  void on_update() override;

 private:
  engine::Routine Play();
  std::vector<bool> armed_;
};

}  // namespace scenes
