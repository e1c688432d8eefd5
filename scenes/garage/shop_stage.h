#pragma once
#include <vector>

#include "scenes/build/truck_parts.h"
#include "scenes/garage/stand_in_truck.h"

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

// The garage's 3D side: the hall, the turntable with the five city trucks
// (each with its part variants and catalogue record) and the older shop's own
// truck, the four camera stations turning with the table, and the camera.
struct ShopStage {
  engine::Entity* camera = nullptr;
  game::camtransform* glide = nullptr;
  game::camerascript* turntable = nullptr;
  std::vector<engine::Entity*> trucks;  // entry k - 1 for truck k
  std::vector<game::truckObj*> records;
  StandInTruck classic;  // the older shop's truck
  TruckParts classic_parts;
  engine::MeshRenderer* classic_body = nullptr;
  std::vector<engine::MeshRenderer*> classic_paintwork;  // the rest of its body
  std::vector<engine::Entity*> stations;                 // grill, overview, interior, hood
};

ShopStage build_shop_stage(engine::Scene& scene);

}  // namespace scenes
