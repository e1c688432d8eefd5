#pragma once
#include <string>
#include <vector>

#include "scenes/build/truck_parts.h"

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

class Shapes;

// The five trucks of the city career, each its own model: a long-nose tractor,
// a cab-over, a high-roof sleeper, a short day cab and a heavy hauler. The
// driving scene puts a body and the vehicle controller under the look; the
// garage and the customization screens show the look alone.
class CityTrucks {
 public:
  static constexpr int kCount = 5;
  static const std::string& name(int index);  // "LONG NOSE", ...

  // The cab, chassis and fittings of truck `index` (0-based) under `parent`,
  // whose origin is on the ground between the wheels, nose along +Z. The tyres
  // go on `wheels` (a vehicle's wheel entities) when given, else on wheels of
  // their own at the standard axle spots.
  static void look(Shapes& shapes, engine::Entity& parent, int index,
                   const std::vector<engine::Entity*>& wheels = {});
  // Where truck `index`'s part variants go (truck_parts.h). A cab-over has no
  // hood: its hoods sit on the front of its roof.
  static TruckDims dims(int index);
};

// Truck `index` as a model alone, at the scene's origin (for menus and shops).
engine::Entity& city_truck_model(engine::Scene& scene, int index);

}  // namespace scenes
