#pragma once
#include "engine/runtime/behaviour.h"

namespace game {

// The per-truck customization shop. Its camera flags ask the garage camera to
// glide to a station; the camera reads and clears them.
class trucksCustom : public engine::Behaviour {
 public:
  static bool grillpos;
  static bool originalpos;
  static bool interiorpos;
  static bool hoodpos;
};

}  // namespace game
