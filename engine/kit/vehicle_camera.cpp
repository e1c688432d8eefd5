#include "engine/kit/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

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

void VehicleCamera::on_start() { snap(); }

void VehicleCamera::on_update() {
  if (!c_key_cycles) return;
  if (Input* in = runtime().find_service<Input>(); in && in->key_down(Key::C)) next_view();
}

void VehicleCamera::on_late_update() { place(dt(), false); }

void VehicleCamera::place(float dt, bool snap_now) {
  Entity* t = target.get();
  if (!t) return;
  Entity& cam = entity();
  glm::vec3 tp = t->position();
  glm::vec3 aim = tp + glm::vec3(0, look_height, 0);
  float k = snap_now ? 1.0f : std::clamp(follow_rate * dt, 0.0f, 1.0f);
  switch (view_) {
    case CameraView::kThirdPerson: {
      glm::vec3 want = tp - flat_forward(*t) * distance + glm::vec3(0, height, 0);
      cam.set_position(cam.position() + (want - cam.position()) * k);
      cam.look_at(aim);
      break;
    }
    case CameraView::kHood:
    case CameraView::kWheel:
      // Riding on the truck: fixed to it, looking where it looks.
      cam.set_position(t->to_world(view_ == CameraView::kHood ? hood_offset : wheel_offset));
      cam.set_rotation(t->rotation());
      break;
    case CameraView::kFixed:
      // Once the truck is well past, the camera moves on ahead of it again.
      if (glm::length(fixed_spot_ - tp) > fixed_ahead * 2.5f) {
        glm::vec3 f = flat_forward(*t);
        fixed_spot_ =
            tp + f * fixed_ahead + glm::vec3(f.z, 0.0f, -f.x) * fixed_side + glm::vec3(0, 2.5f, 0);
      }
      cam.set_position(fixed_spot_);
      cam.look_at(aim);
      break;
    case CameraView::kCinematic: {
      orbit_ = std::fmod(orbit_ + cinematic_turn * dt, 360.0f);
      float a = glm::radians(orbit_);
      float r = distance * 1.4f;
      glm::vec3 want = tp + glm::vec3(std::sin(a) * r, height * 0.6f, std::cos(a) * r);
      cam.set_position(cam.position() + (want - cam.position()) * k);
      cam.look_at(aim);
      break;
    }
    case CameraView::kTop:
      cam.set_position(tp + glm::vec3(0, top_height, 0));
      // Straight down, the truck's nose at the top of the picture.
      cam.look_at(tp, flat_forward(*t));
      break;
  }
}

}  // namespace engine
