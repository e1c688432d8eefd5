/*
 * Picks the field of view from the canvas orientation on each update, so turning the device takes
 * effect without an event, and sets it only on a change.
 */
#include "scenes/garage/garage_lens.h"

#include "engine/render/camera.h"
#include "engine/runtime/entity.h"
#include "engine/ui/canvas.h"
#include "game/core/required.h"

namespace scenes {

void GarageLens::on_update() {
  bool portrait = canvas().orientation() == engine::Canvas::Orientation::Portrait;
  auto& camera = game::required<engine::Camera>(entity());
  float fov = portrait ? portrait_fov : landscape_fov;
  if (camera.field_of_view() != fov) camera.set_field_of_view(fov);
}

}  // namespace scenes
