/*
 * Picks the camera's field of view on each update from the screen's orientation and the distance
 * to an optional close-up station.
 */
#include "scenes/build/garage_lens.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/runtime/entity.h"
#include "engine/ui/canvas.h"
#include "game/core/required.h"

namespace scenes {

void GarageLens::on_update() {
  bool portrait = canvas().orientation() == engine::Canvas::Orientation::Portrait;
  auto& camera = game::required<engine::Camera>(entity());
  float fov = portrait ? portrait_fov : landscape_fov;
  if (engine::Entity* spot = close_up.get()) {
    float off = glm::distance(entity().position(), spot->position());
    // Runs from 0 at close_up_reach to 1 at the station: with the defaults, landscape 40 becomes
    // 58 at 1.5 away.
    float near = 1.0f - std::clamp(off / close_up_reach, 0.0f, 1.0f);
    fov = std::min(fov * (1.0f + (close_up_widening - 1.0f) * near), 110.0f);
  }
  if (camera.field_of_view() != fov) camera.set_field_of_view(fov);
}

}  // namespace scenes
