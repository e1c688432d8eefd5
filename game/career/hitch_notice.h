#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class SoundSource;
class Trailer;
}  // namespace engine

namespace game {

// Tells the driver the coupling took: the moment the trailer is hitched it
// plays a sound and shows a short message for a couple of seconds.
class HitchNotice : public engine::Behaviour {
 public:
  engine::Ref<engine::Trailer> trailer;
  engine::Ref<engine::Entity> message;  // shown for `seconds`, hidden otherwise
  engine::Ref<engine::SoundSource> sound;
  std::string clip = "hitch";
  double seconds = 2.0;

  bool showing() const { return message && message->shown(); }

  void on_start() override;
  void on_update() override;

 private:
  engine::Routine Show();
  bool was_hitched_ = false;
  engine::RoutineHandle shown_;
};

}  // namespace game
