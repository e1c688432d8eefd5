#pragma once
#include <SDL2/SDL_scancode.h>

#include "engine/input/key.h"

namespace engine {

// The game's key for a key of the keyboard, by its place on the keyboard (so
// WASD sit under the left hand on any layout); Key::Unknown for the rest.
class KeyMap {
 public:
  static Key from_scancode(SDL_Scancode code);
};

}  // namespace engine
