#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// The showroom's display models, made of primitive meshes. A truck stands on
// the ground at its origin with its nose toward +Z; a hood sits on a stand.
inline constexpr int kShowroomTrucks = 4;
inline constexpr int kShowroomHoods = 4;

engine::Entity& build_display_truck(engine::Scene& scene, engine::Entity& parent, int style);
engine::Entity& build_display_hood(engine::Scene& scene, engine::Entity& parent, int style);

}  // namespace scenes
