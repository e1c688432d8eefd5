#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/kit/control_source.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/ref.h"

namespace engine {

// Drives like a careful driver toward a target entity or point, or along
// waypoints: steers at the goal, slows for sharp turns and for the stop, and
// holds the handbrake once there. A target or point that lies close behind,
// within `reverse_cone_degrees` of the tail, is backed up to (under a
// trailer's nose, say), slowly, the tail steered at it; never with a
// trailer coupled. For scripted
// play-throughs and demos.
class Autopilot : public ControlSource {
 public:
  float cruise_speed = 12.0f;       // metres per second
  float arrive_radius = 3.0f;       // metres from the goal that count as there
  float full_lock_degrees = 30.0f;  // the goal this far off the nose asks for full lock
  float stopping_decel = 1.5f;      // m/s2 it plans its stop with
  float reverse_speed = 1.6f;       // metres per second backing up
  float reverse_range = 70.0f;      // metres: a goal further behind is driven round to
  float reverse_cone_degrees = 35.0f;

  void drive_to(Entity& target);
  void drive_to(glm::vec3 point);
  // Waypoints in order; with `loop` it goes round for ever.
  void follow(std::vector<glm::vec3> waypoints, bool loop = false);
  void stop();

  bool active() const { return mode_ != Mode::kIdle; }
  bool arrived() const { return arrived_; }
  bool reversing() const { return reverse_ == Reverse::kYes; }
  size_t waypoint() const { return next_; }
  // Distance left to the goal (to the current waypoint when following).
  float distance() const { return distance_; }

  void fill(VehicleControls& out, const DriveContext& ctx) override;

 private:
  enum class Mode { kIdle, kTarget, kPoint, kPath };
  bool goal(glm::vec3& out) const;
  bool final_leg() const;
  void back_up(VehicleControls& out, const DriveContext& ctx, glm::vec3 to);

  // Decided once per goal (and again after a jump): flipping between the two
  // would never get there.
  enum class Reverse { kUndecided, kNo, kYes };
  Reverse reverse_ = Reverse::kUndecided;
  glm::vec3 last_position_{0.0f};
  Mode mode_ = Mode::kIdle;
  Ref<Entity> target_;
  glm::vec3 point_{0.0f};
  std::vector<glm::vec3> path_;
  size_t next_ = 0;
  bool loop_ = false;
  bool arrived_ = false;
  float distance_ = 0.0f;
};

}  // namespace engine
