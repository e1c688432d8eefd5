/*
 * Each frame gives every vehicle with a path the highest speed from which it can still stop for
 * what lies ahead, capped by its cruise speed. on_update first places the truck's points and notes
 * where the vehicles are in seen_, then sets speeds one by one, so the outcome does not hang on
 * their order. Ground points are 2D here, with the world's z held in y.
 */
#include "game/ambience/traffic_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/kit/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "game/ambience/rotate.h"

namespace game {

namespace {

// With a of unit length, the size of this is how far b lies to the side of a.
float cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The next line after `v` going up (or down) the sorted list; none past its ends.
bool next_line(const std::vector<float>& lines, float v, bool up, float& out) {
  if (up) {
    auto it = std::upper_bound(lines.begin(), lines.end(), v);
    if (it == lines.end()) return false;
    out = *it;
  } else {
    auto it = std::lower_bound(lines.begin(), lines.end(), v);
    if (it == lines.begin()) return false;
    out = *(it - 1);
  }
  return true;
}

}  // namespace

TrafficFlow::Light TrafficFlow::light(bool north_south, double t) {
  double p = std::fmod(t, kCycle);
  // The crossing road runs the same cycle half a turn later.
  if (!north_south) p = std::fmod(p + kCycle * 0.5, kCycle);
  if (p < kGreen) return Light::green;
  if (p < kGreen + kAmber) return Light::amber;
  return Light::red;
}

// From v² = 2 · braking · distance; with no room left the answer is 0, which also keeps the root
// off negative numbers.
float TrafficFlow::stopping_speed(float room) {
  return room <= 0.0f ? 0.0f : std::sqrt(2.0f * kBraking * room);
}

void TrafficFlow::find_trucks() {
  truck_parts_.clear();
  for (engine::Entity* t : scene().find_all_tag("Player"))
    truck_parts_.push_back({engine::Ref<engine::Entity>(*t), {-3.0f, 0.0f, 3.0f}});
  for (engine::Entity* t : scene().find_all_tag("Trailer"))
    truck_parts_.push_back({engine::Ref<engine::Entity>(*t), {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}});
}

void TrafficFlow::place_trucks() {
  truck_points_.clear();
  for (const TruckPart& part : truck_parts_) {
    engine::Entity* e = part.entity.get();
    // The search runs only now and then, so a truck may have gone or been hidden since; it then
    // leaves no points to stop for.
    if (!e || !e->shown()) continue;
    glm::vec3 p = e->position(), f = e->forward();
    for (float a : part.along) truck_points_.push_back({p.x + f.x * a, p.z + f.z * a, 1.3f});
  }
}

bool TrafficFlow::truck_at(size_t i) const {
  const Vehicle& v = vehicles[i];
  const engine::Entity& e = v.follower->entity();
  glm::vec3 p = e.position(), f = e.forward();
  // The tiny offset keeps normalize from dividing by zero when the vehicle points straight up or
  // down.
  glm::vec2 ahead = glm::normalize(glm::vec2(f.x, f.z) + glm::vec2(1e-6f, 0.0f));
  for (const glm::vec3& t : truck_points_) {
    glm::vec2 rel = glm::vec2(t.x, t.y) - glm::vec2(p.x, p.z);
    // The points lie 3 m apart along the truck: the box round each reaches
    // half of that beyond it, and the truck's half width beside it.
    if (std::fabs(glm::dot(rel, ahead)) < v.length * 0.5f + 3.0f &&
        std::fabs(cross2(ahead, rel)) < v.width * 0.5f + t.z + 0.8f)
      return true;
  }
  return false;
}

// A standing vehicle turns solid only once the truck is clear of it. When the truck has pressed on
// it for kLetThrough seconds without a break the box goes off, and it stays off until the truck
// has left, so the two cannot lock together.
void TrafficFlow::stand(size_t i, float step) {
  Vehicle& v = vehicles[i];
  engine::BoxCollider* box = v.body.get();
  if (!box) return;
  engine::PathFollower& f = *v.follower;
  bool standing = f.paused() || v.speed <= 0.0f;
  bool at = truck_at(i);
  v.pressed = box->enabled() && at ? v.pressed + step : 0.0f;
  bool solid = standing && (box->enabled() ? v.pressed < kLetThrough : !at);
  if (solid != box->enabled()) box->set_enabled(solid);
}

// Starts at the cruise speed, and each obstacle can only lower it.
float TrafficFlow::limit_for(size_t i, const Seen& me) {
  const Vehicle& v = vehicles[i];
  float limit = v.cruise;
  auto room_to = [&](glm::vec2 p, float reach, float& along) {
    glm::vec2 rel = p - me.at;
    along = glm::dot(rel, me.ahead);
    return along > 0.0f && along < kLookAhead && std::fabs(cross2(me.ahead, rel)) < reach;
  };
  // The vehicles ahead in its lane (or across it).
  for (size_t j = 0; j < vehicles.size(); ++j) {
    if (j == i) continue;
    float along;
    if (!room_to(seen_[j].at, kLaneReach, along)) continue;
    // Bumper to bumper: lengths of 4 and 6 with centres 15 apart leave 10, less kMinGap.
    float gap = along - (v.length + vehicles[j].length) * 0.5f - kMinGap;
    limit = std::min(limit, stopping_speed(gap));
  }
  // The truck and its trailer.
  for (const glm::vec3& p : truck_points_) {
    float along;
    if (!room_to({p.x, p.y}, v.width * 0.5f + p.z + 0.6f, along)) continue;
    // The 1.5 is half the spacing of the truck's points, since its body reaches that far past
    // each.
    limit = std::min(limit, stopping_speed(along - v.length * 0.5f - 1.5f - kMinGap));
  }
  // The junction ahead, on its own road.
  float jx = me.at.x, jz = me.at.y;
  // A vehicle going north or south moves along z, so its next junction lies on a z line.
  bool found = me.north_south ? next_line(z_lines, me.at.y, me.ahead.y > 0.0f, jz)
                              : next_line(x_lines, me.at.x, me.ahead.x > 0.0f, jx);
  if (found) {
    // Snap the other coordinate to the road it drives on.
    for (float l : me.north_south ? x_lines : z_lines)
      if (std::fabs((me.north_south ? me.at.x : me.at.y) - l) < junction_half)
        (me.north_south ? jx : jz) = l;
    glm::vec2 j{jx, jz};
    float along = glm::dot(j - me.at, me.ahead);
    float to_line = along - junction_half - 1.0f - v.length * 0.5f;
    // Compared exactly, which is why j is built from the road lines and not from the vehicle's own
    // position.
    bool is_lit = std::find(lit.begin(), lit.end(), j) != lit.end();
    // Once more than half a metre over the line a vehicle is no longer held, so it clears the
    // junction.
    if (is_lit && to_line > -0.5f) {
      double t = clock().time();
      Light l = light(me.north_south, t);
      // On amber, one within 6 m of the line drives on instead of braking hard.
      if (l == Light::red || (l == Light::amber && to_line > 6.0f))
        limit = std::min(limit, stopping_speed(to_line));
    } else if (!is_lit && to_line > -0.5f && to_line < 10.0f) {
      // Gives way to one in the junction, or nearer to it, coming the other way.
      for (size_t k = 0; k < vehicles.size(); ++k) {
        if (k == i || seen_[k].north_south == me.north_south) continue;
        glm::vec2 d = glm::abs(seen_[k].at - j);
        bool inside = d.x < junction_half + 1.0f && d.y < junction_half + 1.0f;
        float their = glm::dot(j - seen_[k].at, seen_[k].ahead) - junction_half - 1.0f -
                      vehicles[k].length * 0.5f;
        // Strictly nearer, so two vehicles never both wait for the other's approach; one at 1 or
        // slower does not count as coming, so a vehicle stopped at its line holds nobody up.
        bool coming = their > -0.5f && their < to_line && seen_[k].speed > 1.0f &&
                      std::max(d.x, d.y) < junction_half + 12.0f;
        if (inside || coming) {
          limit = std::min(limit, stopping_speed(to_line));
          // Another vehicle would only give the same limit again.
          break;
        }
      }
    }
  }
  // A level crossing closed for the train.
  for (const Crossing& c : crossings) {
    engine::Entity* red = c.red.get();
    if (!red || !red->shown_self()) continue;
    float along;
    if (!room_to(c.at, junction_half, along)) continue;
    float to_line = along - 8.0f - v.length * 0.5f;
    if (to_line > -0.5f) limit = std::min(limit, stopping_speed(to_line));
  }
  return limit;
}

void TrafficFlow::show_lights(double t) {
  // Both roads' lights packed into one number, so the lamps are touched only when either changes.
  int phase = static_cast<int>(light(true, t)) * 3 + static_cast<int>(light(false, t));
  if (phase == shown_phase_ || lamps.empty()) return;
  shown_phase_ = phase;
  // Lamps come in twelves: two roads, two heads each, three lamps a head. Road 1, head 0, lamp 2
  // is k + 8; an incomplete group at the end is skipped.
  for (size_t k = 0; k + 12 <= lamps.size(); k += 12)
    for (int axis = 0; axis < 2; ++axis) {
      Light l = light(axis == 0, t);
      for (int head = 0; head < 2; ++head)
        for (int lamp = 0; lamp < 3; ++lamp)
          if (engine::Entity* e = lamps[k + axis * 6 + head * 3 + lamp].get())
            e->set_shown(lamp == 2 - static_cast<int>(l));
    }
}

void TrafficFlow::on_update() {
  double now = clock().time();
  if (now >= next_look_) {
    find_trucks();
    next_look_ = now + 0.2;
  }
  place_trucks();
  show_lights(now);
  seen_.resize(vehicles.size());
  for (size_t i = 0; i < vehicles.size(); ++i) {
    engine::PathFollower* f = vehicles[i].follower.get();
    if (!f || f->points.empty()) continue;
    glm::vec3 p = f->entity().position();
    // Heads for the next path point, held to the last one when the index runs past the end;
    // standing right on it, the object's own forward serves.
    glm::vec3 to = f->points[std::min(f->next_point(), f->points.size() - 1)] - p;
    glm::vec2 ahead{to.x, to.z};
    ahead = glm::length(ahead) > 0.01f
                ? glm::normalize(ahead)
                : glm::vec2(f->entity().forward().x, f->entity().forward().z);
    seen_[i] = {{p.x, p.z},
                ahead,
                std::fabs(ahead.y) > std::fabs(ahead.x),
                f->paused() ? 0.0f : vehicles[i].speed};
  }
  float step = dt();
  for (size_t i = 0; i < vehicles.size(); ++i) {
    Vehicle& v = vehicles[i];
    engine::PathFollower* f = v.follower.get();
    if (!f || f->points.empty()) continue;
    float limit = limit_for(i, seen_[i]);
    // Slowing is immediate, as the limit already follows the braking curve; speeding up is spread
    // over time by kPickUp.
    v.speed = limit < v.speed ? limit : std::min(limit, v.speed + kPickUp * step);
    f->speed = v.speed;
    // Needs the speed just set, and comes before the paused check so that a paused vehicle can
    // turn solid too.
    stand(i, step);
    if (f->paused()) continue;
    // Rotate turns by a fixed step whatever the speed, so the wheels are switched off near
    // standstill.
    bool spin = v.speed > 0.3f;
    for (auto& w : v.wheels)
      if (Rotate* r = w.get(); r && r->enabled() != spin) r->set_enabled(spin);
  }
}

}  // namespace game
