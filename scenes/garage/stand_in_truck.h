#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/material.h"
#include "scenes/build/truck_parts.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// A city tractor unit for the garage's turntable: a conventional cab with
// glass windows (the interior parts show through them), its body in one paint
// material. It stands on the ground at its origin, nose toward +Z, with the
// dimensions of a default TruckDims.
struct StandInTruck {
  engine::Entity* root = nullptr;
  engine::MaterialPtr body;
  TruckDims dims;
};

StandInTruck build_stand_in_truck(engine::Scene& scene, engine::Entity& parent,
                                  const std::string& name, glm::vec4 colour);

}  // namespace scenes
