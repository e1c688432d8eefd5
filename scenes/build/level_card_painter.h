#pragma once
#include "engine/render/pictures/picture.h"

namespace scenes {

// The cards of a level list: finished, the one to play next, and locked.
// Coloured in themselves (the scene writes the level number over them); their
// borders keep the corners round at any size.
class LevelCardPainter {
 public:
  static engine::Picture done();
  static engine::Picture current();
  static engine::Picture locked();
};

// Adds the cards to the picture book as "level_done", "level_current" and
// "level_locked" (done with the scene list, before any screen is drawn).
void add_level_cards();

}  // namespace scenes
