#include "game/ui/center_selected_image.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/core/required.h"

namespace game {

void CenterSelectedImage::on_start() {
  if (!selectedImage) {
    log().write("Selected Image is not assigned!");
    return;
  }
  // On an interface drawn over the screen, world units are screen pixels.
  glm::vec2 screen = canvas().screen_size();
  required<engine::Rect>(selectedImage->entity())
      .set_world_position({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

}  // namespace game
