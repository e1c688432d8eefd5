#pragma once
#include "engine/render/pictures/picture.h"

namespace engine {

// Player pictures for a profile: a head and shoulders on a round backdrop,
// told apart by backdrop, skin, hair, headwear and shirt.
class PortraitPainter {
 public:
  static constexpr int kCount = 8;
  // Style 0 ... kCount - 1; other numbers wrap.
  static Picture portrait(int style);
};

}  // namespace engine
