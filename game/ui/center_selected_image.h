#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class Image;
}

namespace game {

// Puts an image at the middle of the screen once, when the scene starts.
class CenterSelectedImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> selectedImage;

  void on_start() override;
};

}  // namespace game
