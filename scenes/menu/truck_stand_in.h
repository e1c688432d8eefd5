#pragma once

namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace scenes {

// Stand-in models of the city career's five trucks, until the models the
// "city" scene drives are shared; swap the one call in garage_stage.cpp.
// A truck stands on the ground at its origin, nose toward +Z. Its cab and its
// load body are groups of their own holding only painted panels, so a paint
// put on them (the paint shop) leaves glass, lamps and wheels alone.
struct StandInTruck {
  engine::Entity* root = nullptr;
  engine::Entity* head = nullptr;  // the cab's painted panels
  engine::Entity* body = nullptr;  // the load body's painted panels
};

inline constexpr int kCityTrucks = 5;

StandInTruck build_city_truck_stand_in(engine::Scene& scene, engine::Entity& parent, int index);

}  // namespace scenes
