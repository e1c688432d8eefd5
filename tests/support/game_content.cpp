// The game puts its pictures and sounds in the engine's books when it builds
// its scene list; tests that make a bare runtime get the same books first.
#include "scenes/build/pictures/game_pictures.h"
#include "scenes/build/sounds/sound_bank.h"

namespace {
const bool kGameContent = [] {
  scenes::add_game_pictures();
  scenes::SoundBank::add_to_stock();
  return true;
}();
}  // namespace
