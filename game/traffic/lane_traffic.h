#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/step_listener.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace game {

// The traffic of one traffic-mode level, on its root: cars that keep to their
// lanes (closed loops in the kerb lane) and never drive into the player's
// truck. Each looks along its own lane ahead and brakes for what stands in
// it: the car in front, a car crossing, the truck. It stops outright while
// the truck is alongside within touching distance, and before a junction
// while the truck is at it or coming to it other than from behind. A stopped
// car never moves into the truck, so a kinematic body never shoves it; it
// drives on once the way is clear. Moved in the physics' fixed steps, like
// the path follower, so the bodies' speed is even.
class LaneTraffic : public engine::Behaviour, public engine::StepListener {
 public:
  struct Lane {
    std::vector<glm::vec2> points;     // a closed loop, the way it is driven
    std::vector<glm::vec2> junctions;  // those it passes through
    std::vector<float> stops;          // where along it to wait for each junction
    std::vector<float> along;          // distance to each point
    float length = 0.0f;
  };
  struct Car {
    engine::Ref<engine::Entity> entity;
    std::vector<engine::Ref<engine::Entity>> wheels;  // spin while it drives
    size_t lane = 0;
    float at = 0.0f;              // metres along its lane
    float cruise = 9.0f;          // m/s on a clear road
    glm::vec2 half{0.95f, 2.2f};  // half width, half length
    float speed = 0.0f;
  };

  static constexpr float kSideRoom = 0.7f;        // the truck this close alongside stops a car
  static constexpr float kKeepBack = 3.0f;        // metres kept behind what is ahead
  static constexpr float kTruckBack = 5.0f;       // and behind the truck
  static constexpr float kBrake = 5.0f;           // m/s2 it plans to stop with
  static constexpr float kAccel = 2.5f;           // m/s2 it pulls away with
  static constexpr float kJunctionReach = 40.0f;  // the truck this near a junction holds it
  static constexpr float kStuck = 5.0f;        // s held by other cars before it edges through them
  static constexpr float kEdgeThrough = 3.0f;  // s it then pays other cars no heed
  static constexpr float kLeanedOn = 3.0f;     // s the truck stays alongside before it drives on

  engine::Ref<engine::Entity> player;  // the truck the traffic gives way to
  glm::vec2 player_half{1.25f, 3.4f};  // its half width and half length
  std::vector<Lane> lanes;
  std::vector<Car> cars;

  static constexpr float kStopBefore = 12.0f;  // stop lines this far before a junction's middle

  // Adds the closed loop `points` as a lane, with a stop line before each of
  // `junctions` it passes through, and returns its index.
  size_t add_lane(std::vector<glm::vec2> points, const std::vector<glm::vec2>& junctions);
  // Where along `lane` the point nearest `p` lies.
  float locate(size_t lane, glm::vec2 p) const;
  // The ground point and heading `at` metres along `lane`.
  glm::vec2 point(size_t lane, float at) const;
  glm::vec2 heading(size_t lane, float at) const;
  // Every car placed at its lane position, facing along it.
  void place();

  void on_shown() override;
  void on_hidden() override;
  void on_update() override;
  void before_step(float dt) override;

  void step(float dt);

 private:
  struct Seen {
    float gap;
    int car;  // the car that is in the way, -1 for the truck or a junction
  };
  Seen look(size_t i, float reach) const;
  bool truck_alongside(size_t i) const;
  bool in_knot(size_t i) const;  // held by a car that, car after car, is held by this one
  std::vector<glm::vec2> footprint(glm::vec2 at, glm::vec2 fwd, glm::vec2 half) const;

  std::vector<int> held_by_;
  std::vector<float> held_for_;
  std::vector<float> ghost_;
  std::vector<float> beside_for_;
  std::vector<float> let_go_;
  bool stepped_ = false;
};

}  // namespace game
