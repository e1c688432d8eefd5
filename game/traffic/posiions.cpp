/*
 * Sets a driving scene up once at start: normal time, one layout shown, view distance and controls
 * taken from the menu's choices.
 */
#include "game/traffic/posiions.h"

#include "engine/render/camera.h"
#include "game/core/hand_over.h"

namespace game {

void Posiions::on_start() {
  clock().set_time_scale(1);
  levels[pick == Pick::traffic ? MenuChoices::trafiiclevel : MenuChoices::LevelNo]->set_shown(true);
  switch (MenuChoices::camfar) {
    case 0:
      myCamera->set_far_clip(200);
      break;
    case 1:
      myCamera->set_far_clip(300);
      break;
    case 2:
      myCamera->set_far_clip(400);
      break;
    // Any other value keeps the camera's own far clip.
    default:
      break;
  }
  MenuChoices::show_control_layout(control);
}

}  // namespace game
