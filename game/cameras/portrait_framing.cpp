/*
 * Start and every late update run the same step, which saves the landscape pose once and then
 * writes to the camera only when the canvas orientation differs from the one last applied.
 */
#include "game/cameras/portrait_framing.h"

#include "engine/render/camera.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace game {

void PortraitFraming::apply() {
  auto* camera = entity().get<engine::Camera>();
  engine::Canvas* canvas = runtime().find_service<engine::Canvas>();
  if (!camera || !canvas) return;
  engine::Entity& e = entity();
  // This must come before the first move, or the portrait pose would be saved as the landscape
  // one.
  if (!captured_) {
    landscape_position_ = e.local_position();
    landscape_rotation_ = e.local_rotation();
    landscape_fov_ = camera->field_of_view();
    captured_ = true;
  }
  bool portrait = canvas->orientation() == engine::Canvas::Orientation::Portrait;
  if (portrait == portrait_) return;
  portrait_ = portrait;
  if (portrait) {
    e.set_local_position(position);
    e.look_at(target);
    camera->set_field_of_view(fieldOfView);
  } else {
    e.set_local_position(landscape_position_);
    e.set_local_rotation(landscape_rotation_);
    camera->set_field_of_view(landscape_fov_);
  }
}

}  // namespace game
