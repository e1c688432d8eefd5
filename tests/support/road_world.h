#pragma once
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "scenes/build/truck_builder.h"
#include "tests/support/physics_world.h"

namespace testing_support {

// Flat ground four kilometres across, top at y = 0, with the standard truck
// (and, when asked, its trailer a little behind it) facing +Z at the origin.
class RoadWorld : public PhysicsWorld {
 public:
  explicit RoadWorld(bool with_trailer = false, float trailer_gap = 0.0f,
                     std::function<void(engine::Scene&)> build_more = {}) {
    load([&](engine::Scene& sc) {
      engine::Entity& ground = sc.create("Ground");
      ground.set_local_position({0, -0.5f, 0});
      ground.add<engine::BoxCollider>(glm::vec3(4000, 1, 4000));
      truck = &scenes::TruckBuilder::truck(sc, "Truck", {0, 0, 0});
      if (with_trailer)
        trailer = &scenes::TruckBuilder::trailer(
            sc, "Trailer", scenes::TruckBuilder::trailer_behind({0, 0, 0}, 0, trailer_gap));
      if (build_more) build_more(sc);
    });
  }
  // Lets the springs settle before a test drives.
  void settle() { seconds(2.0); }
  engine::Entity& truck_entity() { return truck->entity(); }
  engine::Body& truck_body() { return *truck->body(); }

  engine::Vehicle* truck = nullptr;
  engine::Trailer* trailer = nullptr;
};

// Holds the same controls every step.
struct FixedControls : engine::ControlSource {
  engine::VehicleControls c;
  void fill(engine::VehicleControls& out, const engine::DriveContext&) override { out = c; }
};

}  // namespace testing_support
