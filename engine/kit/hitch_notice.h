#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {

class SoundSource;
class Trailer;

// Tells the driver the coupling took: the moment the trailer is hitched it
// plays a sound and shows a short message for a couple of seconds.
class HitchNotice : public Behaviour {
 public:
  Ref<Trailer> trailer;
  Ref<Entity> message;  // shown for `seconds`, hidden otherwise
  Ref<SoundSource> sound;
  std::string clip = "hitch";
  double seconds = 2.0;

  bool showing() const { return message && message->shown(); }

  void on_start() override;
  void on_update() override;

 private:
  Routine Show();
  bool was_hitched_ = false;
  RoutineHandle shown_;
};

}  // namespace engine
