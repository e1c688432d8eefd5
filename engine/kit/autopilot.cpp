#include "engine/kit/autopilot.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void Autopilot::drive_to(Entity& target) {
  reverse_ = Reverse::kUndecided;
  mode_ = Mode::kTarget;
  target_ = Ref<Entity>(target);
  arrived_ = false;
}

void Autopilot::drive_to(glm::vec3 point) {
  reverse_ = Reverse::kUndecided;
  mode_ = Mode::kPoint;
  point_ = point;
  arrived_ = false;
}

void Autopilot::follow(std::vector<glm::vec3> waypoints, bool loop) {
  reverse_ = Reverse::kUndecided;
  path_ = std::move(waypoints);
  next_ = 0;
  loop_ = loop;
  mode_ = path_.empty() ? Mode::kIdle : Mode::kPath;
  arrived_ = path_.empty();
}

void Autopilot::stop() {
  mode_ = Mode::kIdle;
  target_ = nullptr;
}

bool Autopilot::goal(glm::vec3& out) const {
  switch (mode_) {
    case Mode::kTarget:
      // A target that is gone or hidden is nowhere to drive to.
      if (!target_ || !target_->shown()) return false;
      out = target_->position();
      return true;
    case Mode::kPoint:
      out = point_;
      return true;
    case Mode::kPath:
      out = path_[next_];
      return true;
    case Mode::kIdle:
      return false;
  }
  return false;
}

bool Autopilot::final_leg() const {
  return mode_ != Mode::kPath || (!loop_ && next_ + 1 == path_.size());
}

void Autopilot::fill(VehicleControls& out, const DriveContext& ctx) {
  out = VehicleControls{};
  glm::vec3 g;
  if (!goal(g) || arrived_) {
    out.handbrake = true;
    return;
  }
  glm::vec3 to = flat(g - ctx.position);
  distance_ = glm::length(to);
  // Waypoints are passed through, not stopped at.
  while (mode_ == Mode::kPath && !final_leg() && distance_ < arrive_radius * 2.0f) {
    next_ = (next_ + 1) % path_.size();
    to = flat(path_[next_] - ctx.position);
    distance_ = glm::length(to);
  }
  if (final_leg() && distance_ < arrive_radius) {
    arrived_ = true;
    out.handbrake = true;
    out.brake = 0.0f;
    return;
  }
  float x = glm::dot(to, flat(ctx.right));
  float z = glm::dot(to, flat(ctx.forward));
  // Decided anew when the truck was put somewhere else (a level placing it).
  if (glm::length(ctx.position - last_position_) > 5.0f) reverse_ = Reverse::kUndecided;
  last_position_ = ctx.position;
  if (reverse_ == Reverse::kUndecided) {
    // A coupled trailer would fold up backing round a bend: then it drives round.
    bool behind = mode_ != Mode::kPath && !ctx.towing && z < 0.0f && distance_ < reverse_range &&
                  std::atan2(std::abs(x), -z) < glm::radians(reverse_cone_degrees);
    reverse_ = behind ? Reverse::kYes : Reverse::kNo;
  }
  if (reverse_ == Reverse::kYes) {
    back_up(out, ctx, to);
    return;
  }
  float off = std::atan2(x, z);  // radians, positive when the goal is to the right
  out.steer = std::clamp(off / glm::radians(full_lock_degrees), -1.0f, 1.0f);

  float want = cruise_speed;
  if (final_leg())
    want = std::min(
        want, std::sqrt(2.0f * stopping_decel * std::max(distance_ - arrive_radius * 0.5f, 0.0f)));
  float sharp = std::min(std::abs(off) / glm::radians(90.0f), 1.0f);
  want *= std::clamp(1.0f - 0.7f * sharp, 0.25f, 1.0f);
  want = std::max(want, 1.0f);  // never stall short of the goal

  float err = want - ctx.speed;
  if (err > 0.0f)
    out.throttle = std::clamp(0.3f + err * 0.4f, 0.0f, 1.0f);
  else if (err < -1.0f && ctx.speed > 0.5f)
    out.brake = std::clamp(-err * 0.25f, 0.0f, 1.0f);  // only while rolling: never into reverse
}

void Autopilot::back_up(VehicleControls& out, const DriveContext& ctx, glm::vec3 to) {
  // Backing up, the tail goes the way the wheel is turned: turn it toward the goal.
  float x = glm::dot(to, flat(ctx.right));
  float z = glm::dot(to, flat(ctx.forward));
  float off = std::atan2(x, -z);
  out.steer = std::clamp(off / glm::radians(full_lock_degrees), -1.0f, 1.0f);
  float want = std::min(reverse_speed, std::sqrt(2.0f * stopping_decel *
                                                 std::max(distance_ - arrive_radius * 0.5f, 0.0f)));
  want = std::max(want, 0.6f);
  float backing = -ctx.speed;
  if (ctx.speed > 0.3f) {
    out.brake = 1.0f;  // still rolling forward: stop first; held at a standstill it selects reverse
    return;
  }
  float err = want - backing;
  if (err > 0.0f)
    out.brake = std::clamp(0.35f + err * 0.5f, 0.0f, 1.0f);  // in reverse the brake pedal backs up
  else if (err < -0.5f && backing > 0.6f)
    out.throttle = std::clamp(-err * 0.3f, 0.0f, 0.6f);  // and the throttle holds it back
}

}  // namespace engine
