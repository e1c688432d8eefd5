/*
 * Compares material pointers late in each update, so followers pick up a repaint made earlier in
 * it.
 */
#include "scenes/garage/paint_follower.h"

#include "engine/render/mesh_renderer.h"

namespace scenes {

void PaintFollower::on_late_update() {
  const engine::MaterialPtr& paint = source->material_ptr();
  for (auto& f : followers)
    if (f->material_ptr() != paint) f->set_material(paint);
}

}  // namespace scenes
