/*
 * Moves its entity along a list of points at a set speed, optionally looping and turning to face
 * the way it goes. While shown with a Physics service present, it advances from before_step();
 * otherwise on_update() does it. Both end in advance(), which carries the position, next point and
 * distance travelled forward.
 */
#include "engine/kit/path_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

namespace engine {

void PathFollower::set_path(const List<Ref<Entity>>& markers) {
  points.clear();
  // Positions are copied, so markers that move later do not bend the path.
  for (const auto& m : markers) points.push_back(m.checked().position());
  next_ = 0;
  finished_ = false;
}

void PathFollower::on_shown() {
  if (auto* p = runtime().find_service<Physics>()) {
    p->add_listener(*this);
    stepped_ = true;
  }
}

void PathFollower::on_hidden() {
  if (!stepped_) return;
  stepped_ = false;
  if (auto* p = runtime().find_service<Physics>()) p->remove_listener(*this);
}

void PathFollower::on_update() {
  // Skipped while physics drives it, or it would move twice.
  if (!stepped_) advance(dt());
}

void PathFollower::before_step(float dt) {
  if (active()) advance(dt);
}

void PathFollower::advance(float dt) {
  if (paused_ || finished_ || points.empty() || dt <= 0.0f) return;
  Entity& e = entity();
  glm::vec3 pos = e.position();
  glm::vec3 heading(0.0f);
  float left = std::max(speed, 0.0f) * dt;
  // A few points closer together than one step's travel are passed in one go.
  for (size_t guard = 0; left > 0.0f && guard < points.size() + 1; ++guard) {
    if (next_ >= points.size()) next_ = 0;
    glm::vec3 to = points[next_] - pos;
    float d = glm::length(to);
    // On top of a point there is no direction to take, so the previous heading stays.
    if (d > 1e-6f) heading = to / d;
    if (d > left) {
      pos += heading * left;
      travelled_ += left;
      left = 0.0f;
      break;
    }
    pos = points[next_];
    travelled_ += d;
    // Travel left over carries on: with 1 m to go and a point 0.4 m away, 0.6 m goes toward the
    // next. Coincident points use up nothing, so on a loop of them only the guard ends this.
    left -= d;
    if (next_ + 1 < points.size()) {
      ++next_;
    } else if (loop) {
      next_ = 0;
    } else {
      finished_ = true;
      break;
    }
  }
  e.set_position(pos);
  glm::vec3 flat(heading.x, 0.0f, heading.z);
  if (face_along && glm::length(flat) > 1e-4f) {
    glm::quat want = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
    // Turns a fraction of the remaining angle, capped at 1 so a long step cannot overshoot.
    e.set_rotation(glm::slerp(e.rotation(), want, std::clamp(turn_rate * dt, 0.0f, 1.0f)));
  }
}

}  // namespace engine
