#pragma once
#include <string>

#include "engine/runtime/behaviour.h"

namespace scenes {

// Starts its source's music once the track has been composed on the clip
// library's worker, so opening the garage never waits on the composer.
class MusicWhenReady : public engine::Behaviour {
 public:
  std::string track;
  void on_start() override;
  void on_update() override;
};

}  // namespace scenes
