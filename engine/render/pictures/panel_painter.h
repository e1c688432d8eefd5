#pragma once
#include "engine/render/pictures/picture.h"

namespace engine {

// The stretchable shapes panels, buttons and bars are made of. All white, so
// an image's colour gives them theirs; their borders keep the corners round at
// any size.
class PanelPainter {
 public:
  static Picture panel();   // rounded rectangle
  static Picture button();  // rounded, lit from above, with a darker lip
  static Picture pill();    // fully rounded ends (slider tracks, bars)
  static Picture frame();   // rounded outline
  static Picture shadow();  // a soft dark blur to put under panels
  static Picture circle();  // a disc (knobs, dots)
  static Picture ring();
  static Picture gradient();  // white fading upwards to clear
  static Picture vignette();  // clear middle, darker edges
};

}  // namespace engine
