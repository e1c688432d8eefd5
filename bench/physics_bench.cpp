// One fixed physics step of a busy driving scene: the player's truck pulling
// a trailer round a loop on its autopilot, 20 AI vehicles on path followers
// (kinematic bodies, each with a trigger around it), and 200 trigger volumes
// along the road. Target: under 1 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/kit/path_follower.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/runtime.h"
#include "scenes/build/truck_builder.h"

namespace {

constexpr float kRadius = 150.0f;  // of the circular road

glm::vec3 on_road(float angle, float offset = 0.0f) {
  float r = kRadius + offset;
  return {std::sin(angle) * r, 0.0f, std::cos(angle) * r};
}

// Counts the trigger hooks, so the work of delivering them is measured too.
struct Counter : engine::Behaviour {
  static inline long hits = 0;
  void on_trigger_enter(engine::Entity&) override { ++hits; }
  void on_trigger_exit(engine::Entity&) override { ++hits; }
};

void build(engine::Scene& sc) {
  engine::Entity& ground = sc.create("Ground");
  ground.set_local_position({0, -0.5f, 0});
  ground.add<engine::BoxCollider>(glm::vec3(1000, 1, 1000));

  const float pi = 3.14159265f;
  std::vector<glm::vec3> loop;
  for (int i = 0; i < 36; ++i) loop.push_back(on_road(2 * pi * i / 36));

  // The truck heads round the loop from its start, tangent to the circle.
  glm::vec3 start = on_road(0);
  auto& truck = scenes::TruckBuilder::truck(sc, "Truck", start, 90.0f);
  scenes::TruckBuilder::trailer(sc, "Trailer", scenes::TruckBuilder::trailer_behind(start, 90.0f),
                                90.0f);
  truck.autopilot().follow(loop, true);
  truck.engage_autopilot(true);

  for (int i = 0; i < 20; ++i) {
    engine::Entity& car = sc.create("Car " + std::to_string(i));
    float a = 2 * pi * (i + 0.5f) / 20;
    car.set_local_position(on_road(a, 5.0f));
    car.add<engine::Body>(1500.0f).set_kinematic(true);
    car.add<engine::BoxCollider>(glm::vec3(2, 1.5f, 4.5f), glm::vec3(0, 0.75f, 0));
    car.add<engine::BoxCollider>(glm::vec3(4, 2, 8), glm::vec3(0, 1, 0), true);
    car.add<Counter>();
    auto& path = car.add<engine::PathFollower>();
    for (int k = 0; k < 36; ++k) path.points.push_back(on_road(a + 2 * pi * k / 36, 5.0f));
    path.speed = 8.0f + static_cast<float>(i % 5);
  }

  for (int i = 0; i < 200; ++i) {
    engine::Entity& v = sc.create("Volume " + std::to_string(i));
    v.set_local_position(on_road(2 * pi * i / 200, (i % 2) ? 5.0f : 0.0f));
    v.add<engine::BoxCollider>(glm::vec3(6, 3, 2), glm::vec3(0, 1.5f, 0), true);
    v.add<Counter>();
  }
}

struct BenchScene {
  engine::Runtime rt;
  engine::Physics& physics = engine::Physics::install(rt);
  BenchScene() {
    rt.add_scene({"Bench", build});
    rt.load_scene(0);
    for (int i = 0; i < 150; ++i) rt.step(0.02);  // settled and rolling
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  BenchScene s;
  for (auto _ : state) s.physics.fixed_step(s.rt, 0.02);
  state.counters["bodies"] = static_cast<double>(s.physics.body_count());
  state.counters["colliders"] = static_cast<double>(s.physics.collider_count());
  state.counters["pairs"] = static_cast<double>(s.physics.contact_pairs());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same scene one whole frame at a time (one fixed step each), with the
// scripts' hooks.
void BM_DrivingFrame(benchmark::State& state) {
  BenchScene s;
  for (auto _ : state) s.rt.step(0.02);
  state.counters["hooks"] = static_cast<double>(Counter::hits);
}
BENCHMARK(BM_DrivingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
