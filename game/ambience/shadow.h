#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// Marks an object in the scene (a blob shadow under a prop); it has no
// behaviour of its own, so the frame loop drops it after its first frame.
class shadow : public engine::Behaviour {};

}  // namespace game
