#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {
class BoxCollider;
class PathFollower;
}  // namespace engine

namespace game {

class Rotate;

// The city's traffic as one flow: every frame it sets each vehicle's speed on
// its path follower from what lies ahead of it in its lane: the vehicle in
// front (it keeps a gap it can stop in), the player's truck and trailer (it
// brakes for them, it never drives into them), a red light or a level
// crossing closed for the train (it stops at the line), and, at a junction
// without lights, a vehicle crossing or about to cross it the other way (it
// gives way). It speeds up gently and brakes at once. A vehicle paused by its
// own yield volume (TrafficControl) is left paused; the flow only slows it.
// A vehicle standing still is solid to the truck: its box is in the world
// only while it stands and only if it came in clear of the truck, so it never
// pushes the truck, and a truck pressing on it for a few seconds is let
// through, so it never holds the truck for good.
class TrafficFlow : public engine::Behaviour {
 public:
  static constexpr float kMinGap = 2.5f;      // metres kept to what is ahead, standing
  static constexpr float kBraking = 3.5f;     // m/s^2 the gap is kept for
  static constexpr float kPickUp = 2.5f;      // m/s^2 it speeds up by
  static constexpr float kLookAhead = 45.0f;  // metres it looks along its lane
  static constexpr float kLaneReach = 2.6f;   // sideways: what counts as in its lane
  static constexpr float kLetThrough = 3.0f;  // s the truck presses on a standing one

  struct Vehicle {
    engine::Ref<engine::PathFollower> follower;
    std::vector<engine::Ref<Rotate>> wheels;
    float cruise = 10.0f;  // m/s on an open road
    float length = 4.4f, width = 1.9f;
    float speed = 0.0f;                     // what the flow set last
    engine::Ref<engine::BoxCollider> body;  // solid while it stands (none: never)
    float pressed = 0.0f;                   // s the truck has been at it, solid
  };
  // The junctions of the road grid: lines across x and across z, and the half
  // width of a junction's box.
  std::vector<float> x_lines, z_lines;
  float junction_half = 7.0f;
  std::vector<glm::vec2> lit;  // junctions with lights
  // A level crossing: where it is, and its road light's red lamp (shown: closed).
  struct Crossing {
    glm::vec2 at{0.0f};
    engine::Ref<engine::Entity> red;
  };
  std::vector<Crossing> crossings;
  std::vector<Vehicle> vehicles;
  // Each lit junction's lamps, in junction order: for the north-south axis
  // then the east-west one, red, amber and green of each of its two heads.
  std::vector<engine::Ref<engine::Entity>> lamps;

  // The lights: a cycle of green, amber and a clearing red for each axis in turn.
  static constexpr double kGreen = 12.0, kAmber = 3.0, kClear = 1.5;
  static constexpr double kCycle = 2 * (kGreen + kAmber + kClear);
  enum class Light { green, amber, red };
  // The light for traffic along the north-south axis (or east-west) at time t.
  static Light light(bool north_south, double t);
  // The speed from which a vehicle stops within `room` metres.
  static float stopping_speed(float room);

  void on_update() override;

 private:
  struct Seen {
    glm::vec2 at, ahead;
    bool north_south;
    float speed;
  };
  void find_trucks();
  void place_trucks();
  bool truck_at(size_t i) const;
  void stand(size_t i, float step);
  float limit_for(size_t i, const Seen& me);
  void show_lights(double t);

  std::vector<Seen> seen_;
  struct TruckPart {
    engine::Ref<engine::Entity> entity;
    std::vector<float> along;
  };
  std::vector<TruckPart> truck_parts_;   // the truck and its trailer, looked up now and then
  std::vector<glm::vec3> truck_points_;  // along the truck and its trailer: x, z and half width
  double next_look_ = 0.0;
  int shown_phase_ = -1;
};

}  // namespace game
