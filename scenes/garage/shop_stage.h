#pragma once
#include <vector>

#include "engine/render/material.h"
#include "scenes/build/truck_parts.h"

namespace engine {
class Entity;
class MeshRenderer;
class Scene;
}  // namespace engine

namespace game {
class camerascript;
class camtransform;
class truckObj;
}  // namespace game

namespace scenes {

inline constexpr int kGarageTrucks = 5;

// One of the city's truck models on the turntable, in its own paint.
struct GarageTruck {
  engine::Entity* root = nullptr;
  engine::MaterialPtr body;  // worn by every painted panel of this truck alone
  TruckDims dims;
};

// The garage's 3D side: the hall, the turntable with the five city trucks
// (the models "city" drives, each with its part variants and catalogue record)
// and the older shop's own copy of the store's truck, the four camera stations
// fitted to the store's truck and turning with the table, and the camera.
struct ShopStage {
  engine::Entity* camera = nullptr;
  game::camtransform* glide = nullptr;
  game::camerascript* turntable = nullptr;
  std::vector<engine::Entity*> trucks;  // entry k - 1 for truck k
  std::vector<game::truckObj*> records;
  GarageTruck classic;  // the older shop's truck
  TruckParts classic_parts;
  engine::MeshRenderer* classic_body = nullptr;
  std::vector<engine::MeshRenderer*> classic_paintwork;  // the rest of its body
  std::vector<engine::Entity*> stations;                 // grill, overview, interior, hood
};

ShopStage build_shop_stage(engine::Scene& scene);

}  // namespace scenes
