#pragma once
#include "engine/render/pictures/picture.h"

namespace scenes {

// Player pictures for a profile: a head and shoulders on a round backdrop,
// told apart by backdrop, skin, hair, headwear and shirt.
class PortraitPainter {
 public:
  static constexpr int kCount = 8;
  // Style 0 ... kCount - 1; other numbers wrap.
  static engine::Picture portrait(int style);
};

// Adds the pictures to the picture book as "portrait1" ... "portrait8" (done
// with the scene list, before any screen is drawn).
void add_portraits();

}  // namespace scenes
