#pragma once

namespace engine {
class Camera;
class Entity;
class Scene;
class VehicleCamera;
}  // namespace engine

namespace scenes {

// How a driving scene's follow camera sits behind its truck.
struct FollowView {
  float distance = 10.0f;
  float height = 4.5f;
  float look_height = 3.0f;
  float field_of_view = 55.0f;
};

// The follow camera every driving scene has: a "VehicleCamera" rig on the
// truck and its "MainCamera" eye.
struct FollowCamera {
  engine::Entity* rig = nullptr;
  engine::VehicleCamera* follow = nullptr;
  engine::Camera* camera = nullptr;
};
FollowCamera build_follow_camera(engine::Scene& scene, engine::Entity& truck,
                                 const FollowView& view);

}  // namespace scenes
