#pragma once
#include "engine/render/pictures/picture.h"

namespace engine {

// The cards of a level list: finished, the one to play next, and locked.
// Coloured in themselves (the scene writes the level number over them); their
// borders keep the corners round at any size.
class LevelCardPainter {
 public:
  static Picture done();
  static Picture current();
  static Picture locked();
};

}  // namespace engine
