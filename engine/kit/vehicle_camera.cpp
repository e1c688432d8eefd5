#include "engine/kit/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/kit/rig_shape.h"

namespace engine {

namespace {

glm::vec3 flat_forward(const Entity& e) {
  glm::vec3 f = e.forward();
  f.y = 0.0f;
  float len = glm::length(f);
  return len > 1e-4f ? f / len : glm::vec3(0, 0, 1);
}

}  // namespace

void VehicleCamera::set_view(CameraView v) {
  view_ = v;
  if (Entity* t = target.get()) {
    glm::vec3 f = flat_forward(*t);
    glm::vec3 r(f.z, 0.0f, -f.x);
    fixed_spot_ = t->position() + f * fixed_ahead + r * fixed_side + glm::vec3(0, 2.5f, 0);
    orbit_ = glm::degrees(std::atan2(-f.x, -f.z));
  }
  ride_found_ = false;
  view_changed(v);
  if (target.get() && v != CameraView::kThirdPerson && v != CameraView::kCinematic) snap();
}

void VehicleCamera::next_view() {
  if (views.empty()) return;
  auto it = std::find(views.begin(), views.end(), view_);
  size_t i = it == views.end() ? 0 : static_cast<size_t>(it - views.begin()) + 1;
  set_view(views[i % views.size()]);
}

void VehicleCamera::view_changed(CameraView v) {
  if (on_view_change) on_view_change(v);
}

void VehicleCamera::snap() { place(0.0f, true); }

void VehicleCamera::on_start() {
  snap();
  if (Entity* t = target.get()) {
    watched_ = true;
    last_seen_ = t->position();
  }
}

void VehicleCamera::on_update() {
  if (!c_key_cycles) return;
  if (Input* in = runtime().find_service<Input>(); in && in->key_down(Key::C)) next_view();
}

void VehicleCamera::on_late_update() {
  // A vehicle set down somewhere else (a scene's start-up putting it on its
  // spot, a restart) is watched from where it stands at once, not after a
  // glide across the map.
  Entity* t = target.get();
  glm::vec3 at = t ? t->position() : glm::vec3(0.0f);
  bool jumped = t && watched_ && glm::length(at - last_seen_) > jump_distance;
  watched_ = t != nullptr;
  last_seen_ = at;
  place(dt(), jumped);
}

glm::vec3 VehicleCamera::clear_ride(const Entity& vehicle, glm::vec3 offset) const {
  RigShape rig = RigShape::of(vehicle);
  // Forward (hood) or outward (wheel) and up, in small steps; rising costs a
  // little more, so the view keeps its line along the bonnet where it can.
  glm::vec3 along = view_ == CameraView::kHood ? glm::vec3(0, 0, 1)
                                               : glm::vec3(offset.x < 0.0f ? -1.0f : 1.0f, 0, 0);
  constexpr float kStep = 0.1f;
  float best_cost = 1e9f;
  glm::vec3 best = offset;
  for (int up = 0; up <= 25; ++up)
    for (int out = 0; out <= 30; ++out) {
      float cost = static_cast<float>(out) + 1.5f * static_cast<float>(up);
      if (cost >= best_cost) continue;
      glm::vec3 p = offset + (along * static_cast<float>(out) + glm::vec3(0, up, 0)) * kStep;
      if (!rig.touches(vehicle.to_world(p), clearance)) {
        best_cost = cost;
        best = p;
      }
    }
  return best;
}

void VehicleCamera::place(float dt, bool snap_now) {
  Entity* t = target.get();
  if (!t) return;
  Entity& cam = entity();
  RigShape rig = RigShape::of(*t);
  glm::vec3 tp = t->position();
  glm::vec3 f = flat_forward(*t);
  const glm::vec3 up(0, 1, 0);
  // The rig's reach behind and ahead of the truck's origin, and its top.
  float rear = rig.reach(tp, -f), nose = rig.reach(tp, f);
  float top = rig.empty() ? tp.y : std::max(rig.top(), tp.y);
  glm::vec3 aim = tp + f * (nose + look_ahead) + up * look_height;
  float k = snap_now ? 1.0f : std::clamp(follow_rate * dt, 0.0f, 1.0f);
  bool rides = view_ == CameraView::kHood || view_ == CameraView::kWheel;
  switch (view_) {
    case CameraView::kThirdPerson: {
      glm::vec3 want = tp - f * (rear + distance);
      want.y = top + height;
      cam.set_position(cam.position() + (want - cam.position()) * k);
      break;
    }
    case CameraView::kHood:
    case CameraView::kWheel:
      // Riding on the truck: fixed to it, looking where it looks.
      if (snap_now || !ride_found_) {
        ride_ = clear_ride(*t, view_ == CameraView::kHood ? hood_offset : wheel_offset);
        ride_found_ = true;
      }
      cam.set_position(t->to_world(ride_));
      cam.set_rotation(t->rotation());
      break;
    case CameraView::kFixed:
      // Once the truck is well past, the camera moves on ahead of it again.
      if (glm::length(fixed_spot_ - tp) > fixed_ahead * 2.5f + rear) {
        fixed_spot_ =
            tp + f * fixed_ahead + glm::vec3(f.z, 0.0f, -f.x) * fixed_side + glm::vec3(0, 2.5f, 0);
      }
      cam.set_position(fixed_spot_);
      aim = tp + up * look_height;
      break;
    case CameraView::kCinematic: {
      // Round the middle of the whole rig, far enough out to clear its ends.
      orbit_ = std::fmod(orbit_ + cinematic_turn * dt, 360.0f);
      float a = glm::radians(orbit_);
      glm::vec3 middle = tp + f * ((nose - rear) * 0.5f);
      float r = std::max(distance * 1.4f, (nose + rear) * 0.5f + distance * 0.6f);
      glm::vec3 want = middle + glm::vec3(std::sin(a) * r, height * 0.6f, std::cos(a) * r);
      cam.set_position(cam.position() + (want - cam.position()) * k);
      aim = middle + up * look_height;
      break;
    }
    case CameraView::kTop:
      cam.set_position(tp + up * top_height);
      // Straight down, the truck's nose at the top of the picture.
      cam.look_at(tp, f);
      return;
  }
  if (rides) return;
  // Smoothing (or a trailer just coupled) may carry the lens into the rig: rise over it.
  if (rig.touches(cam.position(), clearance)) {
    glm::vec3 p = cam.position();
    p.y = top + clearance + 0.05f;
    cam.set_position(p);
  }
  cam.look_at(aim);
}

}  // namespace engine
