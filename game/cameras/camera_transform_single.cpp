#include "game/cameras/camera_transform_single.h"

#include "engine/physics/physics.h"
#include "game/cameras/blend.h"

namespace game {

void CameraTransformSingle::on_update() {
  if (!target || !target2) return;
  float k = kRate * dt();
  engine::Entity& cam = entity();
  glm::vec3 from = target2->position();
  glm::vec3 to_cam = cam.position() - from;
  float length = glm::length(to_cam);
  // A mask of no layers can hit nothing; no need to ask the physics world.
  if (collisionMask != 0 && length > 0.0f) {
    if (auto hit = physics().ray_cast(from, to_cam, length, collisionMask)) {
      glm::vec3 goal = hit->point + hit->normal * collisionOffset;
      cam.set_position(slerp_vector(cam.position(), goal, k));
    }
  }
  cam.set_rotation(nlerp(cam.rotation(), target->rotation(), k));
}

}  // namespace game
