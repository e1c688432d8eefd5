#pragma once
#include <glm/glm.hpp>

#include "engine/ui/screen_rect.h"

namespace engine {

class Entity;
class Rect;
class Image;
class Label;

// One shown interface element as the renderer draws it, in draw order.
struct DrawItem {
  Entity* entity = nullptr;
  Rect* rect = nullptr;
  ScreenRect area;        // screen pixels (bounds, when rotated)
  glm::mat4 world{1.0f};  // element space (pivot at the origin) to screen pixels
  float opacity = 1.0f;   // the groups' product; colours' own alpha comes on top
  bool clipped = false;   // drawn only inside clip
  ScreenRect clip;
  const Image* image = nullptr;  // its picture, if it has one
  const Label* label = nullptr;  // its text, if it has some
  int depth = 0;                 // 0 for a canvas root
};

}  // namespace engine
