#pragma once
#include "engine/render/pictures/picture.h"

namespace scenes {

using engine::Picture;

// Full-screen art for the loading curtains: a truck on the road at dusk, in the
// city at night, and in the hills by day.
class LoadingArtPainter {
 public:
  static constexpr int kWidth = 640, kHeight = 360;
  static Picture dusk();
  static Picture city();
  static Picture hills();
};

}  // namespace scenes
