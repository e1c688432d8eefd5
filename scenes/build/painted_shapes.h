#pragma once

#include "scenes/build/palette.h"
#include "scenes/build/shapes.h"

namespace engine {
class Scene;
}

namespace scenes {

// A scene's palette and the shapes made from it, as one: Shapes holds on to
// its palette, so the two come and go together (a builder in parts keeps
// them from one frame to the next).
struct PaintedShapes {
  explicit PaintedShapes(engine::Scene& scene);
  PaintedShapes(const PaintedShapes&) = delete;
  PaintedShapes& operator=(const PaintedShapes&) = delete;
  Palette palette;
  Shapes shapes;
};

}  // namespace scenes
