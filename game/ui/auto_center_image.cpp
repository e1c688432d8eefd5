/*
 * Works out one world point at start, puts the element on it, and eases the element back there
 * while isScrolling is set. The point is not worked out again, so a camera that moves later does
 * not shift it.
 */
#include "game/ui/auto_center_image.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "game/shared/smoothing.h"
#include "game/ui/screen_point.h"

namespace game {

void AutoCenterImage::on_start() {
  if (!imageToCenter) {
    log().write("Image to center is not assigned!");
    return;
  }
  engine::Camera* cam = runtime().service<engine::Render>().main_camera();
  if (!cam) throw engine::MissingReference("main camera");
  glm::vec2 screen = canvas().screen_size();
  // Rounded down to a whole pixel: a width of 1081 gives 540.
  glm::vec2 centre{std::floor(screen.x / 2.0f), std::floor(screen.y / 2.0f)};
  targetPosition = screen_to_world(*cam, centre, kDepth, screen);
  imageToCenter->set_position(targetPosition);
}

void AutoCenterImage::on_update() {
  // Without the element the start already said so; there is nothing to glide.
  if (!isScrolling || !imageToCenter) return;
  engine::Entity& e = *imageToCenter;
  // At speed 5 and a 0.02 s frame, a tenth of the gap closes.
  e.set_position(approach(e.position(), targetPosition, follow_fraction(scrollSpeed, dt())));
  // Easing keeps leaving a remainder, so a small distance counts as arrival.
  if (glm::distance(e.position(), targetPosition) < kCloseEnough) isScrolling = false;
}

}  // namespace game
