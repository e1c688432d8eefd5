/*
 * Builds a rig entity that targets the truck and a camera on a child entity, and returns plain
 * pointers to the parts it created in the scene.
 */
#include "scenes/build/follow_camera.h"

#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene.h"

namespace scenes {

FollowCamera build_follow_camera(engine::Scene& scene, engine::Entity& truck,
                                 const FollowView& view) {
  engine::Entity& rig = scene.create("VehicleCamera");
  auto& follow = rig.add<engine::VehicleCamera>();
  follow.target = engine::ref_to(truck);
  follow.distance = view.distance;
  follow.height = view.height;
  follow.look_height = view.look_height;
  // Parented to the rig, so moving the rig carries the eye along.
  engine::Entity& eye = scene.create("MainCamera", &rig);
  eye.set_tag("MainCamera");
  auto& camera = eye.add<engine::Camera>();
  camera.set_field_of_view(view.field_of_view);
  camera.set_near_clip(0.3f);
  return {&rig, &follow, &camera};
}

}  // namespace scenes
