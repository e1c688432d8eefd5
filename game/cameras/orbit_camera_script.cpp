#include "game/cameras/orbit_camera_script.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/rect.h"
#include "game/cameras/orbit_math.h"
#include "game/shared/smoothing.h"

namespace game {

void CameraScript::on_update() {
  HandleRotation();
  RealignCameraToBack();
  ApplyCameraRotation();
}

void CameraScript::drag(float dx, float dy) {
  noDragTimer = 0.0f;
  targetRotationX += dx * rotationSpeed;
  targetRotationY = glm::clamp(targetRotationY - dy * rotationSpeed, minYLimit, maxYLimit);
}

bool CameraScript::inside_area(glm::vec2 screen_point) const {
  return !dragArea || dragArea->contains(screen_point);
}

void CameraScript::HandleRotation() {
  const engine::Input& in = input();
  const auto& touches = in.touches();
  if (touches.size() >= 2 && inside_area(touches[0].position) && inside_area(touches[1].position)) {
    // A pinch: fingers spreading bring the camera in, closing send it out.
    const engine::Touch &a = touches[0], &b = touches[1];
    float before = glm::length((a.position - a.delta) - (b.position - b.delta));
    float now = glm::length(a.position - b.position);
    if (now != before) {
      noDragTimer = 0.0f;
      distance = glm::clamp(distance + (before - now) * pinchSpeed, minDistance, maxDistance);
    }
  } else if (!touches.empty()) {
    // Only the first finger steers; a second one (on a pedal, say) is ignored.
    const engine::Touch& t = touches.front();
    // A finger outside the area belongs to another control: the view holds still.
    if (!inside_area(t.position)) return;
    if (t.phase == engine::TouchPhase::Moved) drag(t.delta.x, t.delta.y);
  } else if (in.mouse_held()) {
    if (!inside_area(in.mouse_position())) return;
    glm::vec2 d = in.mouse_delta();
    drag(d.x, d.y);
  } else {
    noDragTimer += dt();
  }
  float f = follow_fraction(smoothRotationSpeed, dt());
  currentRotationX = approach(currentRotationX, targetRotationX, f);
  currentRotationY = approach(currentRotationY, targetRotationY, f);
}

void CameraScript::RealignCameraToBack() {
  if (!(noDragTimer > noDragThreshold)) return;
  float heading = heading_of(target->forward());
  float f = follow_fraction(realignSpeed, dt());
  targetRotationX += delta_angle(targetRotationX, heading) * f;
  targetRotationY += delta_angle(targetRotationY, kRestingRotationY) * f;
}

float CameraScript::unblocked_radius(glm::vec3 look_point, glm::vec3 outward, float radius) {
  if (occlusionLayers == 0 || !(radius > 0.0f)) return radius;
  auto hit = physics().ray_cast(look_point, outward, radius, occlusionLayers);
  if (!hit) return radius;
  return glm::max(hit->distance - collisionOffset, 0.0f);
}

void CameraScript::ApplyCameraRotation() {
  glm::vec3 t = target->position();
  glm::vec3 look_point = t + glm::vec3(0.0f, height, 0.0f);
  glm::vec3 place = orbit_position(t, currentRotationX, currentRotationY, distance, height);
  // The camera and the point it looks at share a height, so the obstacle test
  // runs level between them and a pulled-in camera keeps its level view.
  glm::vec3 out = place - look_point;
  float radius = glm::length(out);
  if (radius > 0.0f) place = look_point + out / radius * unblocked_radius(look_point, out, radius);
  entity().set_position(place);
  entity().look_at(look_point);
}

}  // namespace game
