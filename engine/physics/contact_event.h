#pragma once
#include "engine/runtime/entity_id.h"

namespace engine {

// One hook to call after a step: on `self`'s scripts, about `other`.
struct ContactEvent {
  enum class Phase { kEnter, kStay, kExit };
  EntityId self;
  EntityId other;
  bool trigger = false;
  Phase phase = Phase::kEnter;
};

}  // namespace engine
