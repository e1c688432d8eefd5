#pragma once
#include <vector>

#include "engine/render/material.h"

namespace engine {
class Entity;
class Light;
class Scene;
}  // namespace engine

namespace scenes {

// The 3D garage behind the menu's panels: a workshop hall with the trucks
// parked in their bays (the menu's scene objects), a turntable with the
// store's five trucks (the store's scene objects), a paint booth beside it,
// the start-up view, two intro cameras flying through and the main camera.
struct GarageStage {
  engine::Entity* startscene = nullptr;  // the start-up view, hidden by "skip"
  engine::Entity* intro_cams[2] = {};
  engine::Entity* main_cam = nullptr;
  engine::Entity* menuscene = nullptr;
  engine::Entity* storescene = nullptr;
  std::vector<engine::Entity*> cars;  // the store's trucks, truck k at k - 1
  engine::Light* light = nullptr;
  // The paint booth: its camera and, for each truck, the shown model and the
  // preview copy beside it (only the selected truck's pair is up), each with
  // its painted panels gathered into a cab and a body group.
  struct BoothTruck {
    engine::Entity* shown = nullptr;
    engine::Entity* locked = nullptr;
    engine::Entity* head = nullptr;
    engine::Entity* body = nullptr;
    engine::Entity* lock_head = nullptr;
    engine::Entity* lock_body = nullptr;
    engine::MaterialPtr factory;  // its paint as it leaves the factory
  };
  engine::Entity* paint_cam = nullptr;
  std::vector<BoothTruck> booth;  // truck k at k - 1
};

GarageStage build_garage_stage(engine::Scene& scene);

}  // namespace scenes
