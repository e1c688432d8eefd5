#pragma once
#include <vector>

#include "engine/render/material.h"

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

// The showroom truck's look on a driven truck (nose toward +Z, origin on the
// ground): its cab, colours and fittings without wheels, the level's livery
// panels on the cab's sides, and the showroom's hoods fitted in the bonnet's
// place, hidden until one is worn.
struct DrivenTruckLook {
  engine::Entity* plain_hood = nullptr;  // the truck's own bonnet; none on a flat nose
  std::vector<engine::Entity*> hoods;
};
DrivenTruckLook dress_driven_truck(engine::Scene& scene, engine::Entity& truck, int style,
                                   const engine::MaterialPtr& livery);

}  // namespace scenes
