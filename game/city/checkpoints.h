#pragma once
#include "engine/audio/sound_source.h"
#include "engine/runtime/behaviour.h"

namespace game {

// A checkpoint gate: the truck passing sounds it and switches its marker
// (first child off, second on), once.
class checkpoints : public engine::Behaviour {
 public:
  engine::Ref<engine::SoundSource> checkpointsounds;

  void on_trigger_enter(engine::Entity& other) override;
};

}  // namespace game
