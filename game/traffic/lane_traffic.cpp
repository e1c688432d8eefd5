#include "game/traffic/lane_traffic.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics.h"
#include "engine/runtime/entity.h"
#include "game/ambience/rotate.h"

namespace game {

namespace {

constexpr float kSample = 1.0f;  // metres between the points a car looks at ahead
constexpr float kBand = 0.4f;    // room either side of a car's own width it keeps clear
constexpr float kPassing = 12.0f;
constexpr float kOverrun = 1.5f;  // a lane passing this near a junction's middle goes through it

glm::vec2 flat(glm::vec3 p) { return {p.x, p.z}; }

float wrap(float at, float length) {
  if (length <= 0.0f) return 0.0f;
  at = std::fmod(at, length);
  return at < 0.0f ? at + length : at;
}

}  // namespace

size_t LaneTraffic::add_lane(std::vector<glm::vec2> points,
                             const std::vector<glm::vec2>& junctions) {
  Lane lane;
  lane.points = std::move(points);
  float total = 0.0f;
  size_t n = lane.points.size();
  for (size_t i = 0; i < n; ++i) {
    lane.along.push_back(total);
    total += glm::distance(lane.points[i], lane.points[(i + 1) % n]);
  }
  lane.length = total;
  lanes.push_back(std::move(lane));
  size_t index = lanes.size() - 1;
  for (glm::vec2 j : junctions) {
    float at = locate(index, j);
    if (glm::distance(point(index, at), j) > kPassing) continue;
    lanes[index].junctions.push_back(j);
    lanes[index].stops.push_back(wrap(at - kStopBefore, lanes[index].length));
  }
  return index;
}

float LaneTraffic::locate(size_t index, glm::vec2 p) const {
  const Lane& l = lanes.at(index);
  size_t n = l.points.size();
  float best = 1e30f, at = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 a = l.points[i], b = l.points[(i + 1) % n], ab = b - a;
    float l2 = glm::dot(ab, ab);
    float t = l2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    float d = glm::distance(p, a + ab * t);
    if (d < best) {
      best = d;
      at = l.along[i] + t * std::sqrt(l2);
    }
  }
  return at;
}

glm::vec2 LaneTraffic::point(size_t index, float at) const {
  const Lane& l = lanes.at(index);
  if (l.points.empty()) return glm::vec2(0.0f);
  at = wrap(at, l.length);
  size_t i =
      static_cast<size_t>(std::upper_bound(l.along.begin(), l.along.end(), at) - l.along.begin());
  i = i == 0 ? 0 : i - 1;
  glm::vec2 a = l.points[i], b = l.points[(i + 1) % l.points.size()];
  float seg = glm::distance(a, b);
  return seg > 0.0f ? a + (b - a) * ((at - l.along[i]) / seg) : a;
}

glm::vec2 LaneTraffic::heading(size_t index, float at) const {
  glm::vec2 d = point(index, at + 1.5f) - point(index, at - 1.5f);
  float n = glm::length(d);
  return n > 1e-5f ? d / n : glm::vec2(0.0f, 1.0f);
}

void LaneTraffic::place() {
  for (Car& c : cars) {
    engine::Entity* e = c.entity.get();
    if (!e) continue;
    glm::vec2 p = point(c.lane, c.at), h = heading(c.lane, c.at);
    e->set_position({p.x, e->position().y, p.y});
    e->set_rotation(glm::angleAxis(std::atan2(h.x, h.y), glm::vec3(0, 1, 0)));
  }
}

void LaneTraffic::on_shown() {
  if (auto* p = runtime().find_service<engine::Physics>()) {
    p->add_listener(*this);
    stepped_ = true;
  }
}

void LaneTraffic::on_hidden() {
  if (!stepped_) return;
  stepped_ = false;
  if (auto* p = runtime().find_service<engine::Physics>()) p->remove_listener(*this);
}

void LaneTraffic::on_update() {
  if (!stepped_) step(dt());
}

void LaneTraffic::before_step(float dt) {
  if (active()) step(dt);
}

std::vector<glm::vec2> LaneTraffic::footprint(glm::vec2 at, glm::vec2 fwd, glm::vec2 half) const {
  glm::vec2 side{fwd.y, -fwd.x};
  std::vector<glm::vec2> out;
  for (float a : {-1.0f, 0.0f, 1.0f})
    for (float s : {-1.0f, 0.0f, 1.0f})
      out.push_back(at + fwd * (a * half.y) + side * (s * half.x));
  return out;
}

bool LaneTraffic::in_knot(size_t i) const {
  int j = held_by_[i];
  for (size_t n = 0; n < cars.size() && j >= 0; ++n, j = held_by_[static_cast<size_t>(j)])
    if (static_cast<size_t>(j) == i) return true;
  return false;
}

bool LaneTraffic::truck_alongside(size_t i) const {
  const engine::Entity* truck = player.get();
  if (!truck || !truck->shown()) return false;
  const Car& c = cars[i];
  glm::vec2 at = point(c.lane, c.at), fwd = heading(c.lane, c.at), side{fwd.y, -fwd.x};
  glm::vec3 tf = truck->rotation() * glm::vec3(0, 0, 1);
  glm::vec2 tfwd = glm::length(flat(tf)) > 1e-4f ? glm::normalize(flat(tf)) : glm::vec2(0, 1);
  for (glm::vec2 p : footprint(flat(truck->position()), tfwd, player_half)) {
    glm::vec2 d = p - at;
    if (std::fabs(glm::dot(d, fwd)) <= c.half.y + 0.5f &&
        std::fabs(glm::dot(d, side)) <= c.half.x + kSideRoom)
      return true;
  }
  return false;
}

LaneTraffic::Seen LaneTraffic::look(size_t i, float reach) const {
  const Car& c = cars[i];
  const Lane& lane = lanes[c.lane];
  Seen seen{reach, -2};
  glm::vec2 at = point(c.lane, c.at), fwd = heading(c.lane, c.at);
  // The points of the lane ahead, from the car's nose to the reach.
  std::vector<glm::vec2> ahead;
  for (float u = 0.0f; u <= reach; u += kSample)
    ahead.push_back(point(c.lane, c.at + c.half.y + u));
  auto check = [&](const std::vector<glm::vec2>& pts, int who, float keep) {
    for (size_t k = 0; k < ahead.size(); ++k) {
      float gap = static_cast<float>(k) * kSample - keep;
      if (gap >= seen.gap) return;
      for (glm::vec2 p : pts)
        if (glm::distance(p, ahead[k]) < c.half.x + kBand) {
          seen = {std::max(gap, 0.0f), who};
          return;
        }
    }
  };
  const engine::Entity* truck = player.get();
  glm::vec2 truck_at{0.0f}, truck_fwd{0.0f, 1.0f};
  bool truck_here = truck && truck->shown();
  if (truck_here) {
    truck_at = flat(truck->position());
    glm::vec2 tf = flat(truck->rotation() * glm::vec3(0, 0, 1));
    if (glm::length(tf) > 1e-4f) truck_fwd = glm::normalize(tf);
    if (glm::distance(truck_at, at) < reach + c.half.y + player_half.y + 2.0f)
      check(footprint(truck_at, truck_fwd, player_half), -1, kTruckBack);
  }
  bool ignore_cars = ghost_.size() == cars.size() && ghost_[i] > 0.0f;
  for (size_t j = 0; j < cars.size() && !ignore_cars; ++j) {
    if (j == i) continue;
    const Car& o = cars[j];
    glm::vec2 oat = point(o.lane, o.at);
    if (glm::distance(oat, at) > reach + c.half.y + o.half.y + 2.0f) continue;
    // Two cars each in the other's way: the one listed first goes.
    if (held_by_.size() == cars.size() && held_by_[j] == static_cast<int>(i) && i < j) continue;
    check(footprint(oat, heading(o.lane, o.at), o.half), static_cast<int>(j), kKeepBack);
  }
  // Junctions: wait at the line while the truck is there or coming, unless it follows this car.
  if (truck_here) {
    glm::vec2 d = truck_at - at;
    bool behind = glm::dot(d, fwd) < 0.0f && glm::dot(truck_fwd, fwd) > 0.7f &&
                  std::fabs(glm::dot(d, glm::vec2(fwd.y, -fwd.x))) < 6.0f;
    for (size_t k = 0; k < lane.stops.size() && !behind; ++k) {
      // A nose just over the line (braking ends a hair late) still counts as at it.
      float to = wrap(lane.stops[k] - (c.at + c.half.y) + kOverrun, lane.length) - kOverrun;
      if (to > reach || to >= seen.gap) continue;
      if (glm::distance(truck_at, lane.junctions[k]) < kJunctionReach)
        seen = {std::max(to, 0.0f), -1};
    }
  }
  return seen;
}

void LaneTraffic::step(float dt) {
  if (dt <= 0.0f) return;
  if (held_by_.size() != cars.size()) {
    held_by_.assign(cars.size(), -2);
    held_for_.assign(cars.size(), 0.0f);
    ghost_.assign(cars.size(), 0.0f);
    beside_for_.assign(cars.size(), 0.0f);
    let_go_.assign(cars.size(), 0.0f);
  }
  std::vector<float> want(cars.size());
  for (size_t i = 0; i < cars.size(); ++i) {
    Car& c = cars[i];
    float reach = kTruckBack + c.speed * c.speed / (2.0f * kBrake) + 8.0f;
    Seen seen = look(i, reach);
    float target = std::min(c.cruise, std::sqrt(2.0f * kBrake * seen.gap));
    // Alongside, it waits for the truck to go by; a truck that stays leaning
    // on it (wedged across its corner) it leaves behind, driving on along its
    // lane, away from the truck, once nothing stands in the way ahead.
    if (let_go_[i] > 0.0f) {
      let_go_[i] -= dt;
    } else if (truck_alongside(i)) {
      target = 0.0f;
      beside_for_[i] += dt;
      if (beside_for_[i] > kLeanedOn) {
        let_go_[i] = kLeanedOn;
        beside_for_[i] = 0.0f;
      }
    } else {
      beside_for_[i] = 0.0f;
    }
    want[i] = target;
    held_by_[i] = seen.gap < reach ? seen.car : -2;
  }
  // Cars each held by the next all the way round (a knot at a junction): after
  // a while one edges through the others. A queue that ends at the truck or a
  // junction's line is no knot: it waits.
  for (size_t i = 0; i < cars.size(); ++i) {
    if (ghost_[i] > 0.0f) {
      ghost_[i] -= dt;
    } else {
      held_for_[i] = want[i] < 0.5f && in_knot(i) ? held_for_[i] + dt : 0.0f;
      if (held_for_[i] > kStuck) {
        ghost_[i] = kEdgeThrough;
        held_for_[i] = 0.0f;
      }
    }
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    Car& c = cars[i];
    // Braking is at once (it never runs into anything); pulling away is gentle.
    c.speed = want[i] < c.speed ? want[i] : std::min(want[i], c.speed + kAccel * dt);
    c.at = wrap(c.at + c.speed * dt, lanes[c.lane].length);
    bool spin = c.speed > 0.3f;
    for (auto& w : c.wheels)
      if (engine::Entity* e = w.get())
        if (auto* r = e->get<Rotate>()) r->set_enabled(spin);
  }
  place();
}

}  // namespace game
