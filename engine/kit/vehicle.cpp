/*
 * Turns driving controls into wheel forces in the physics' fixed steps. before_step reads one
 * control source, runs the drivetrain, eases the steering and hands the results to the wheel set;
 * after_step then places the wheel visuals. The wheel set is built in the first step that finds a
 * usable body and cleared when that body leaves or the vehicle is hidden.
 */
#include "engine/kit/vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/kit/driving_settings.h"
#include "engine/kit/hitches.h"
#include "engine/kit/trailer.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"

namespace engine {

Body* Vehicle::body() const { return entity().get<Body>(); }

InputMode Vehicle::input_mode() const { return DrivingSettings::of(runtime()).input_mode(); }

void Vehicle::set_input_mode(InputMode m) { DrivingSettings::of(runtime()).set_input_mode(m); }

float Vehicle::speed() const {
  // Signed, so reversing gives a negative speed and sideways sliding adds nothing.
  Body* b = body();
  return b ? glm::dot(b->velocity(), entity().forward()) : 0.0f;
}

float Vehicle::engine_volume() const {
  if (!engine_on_) return 0.0f;
  // With idle_revs at 0.2, revs of 0.6 give 0.5, midway between the two volumes. idle_revs must
  // stay below 1 or the division fails.
  float t = std::clamp((revs() - drivetrain.idle_revs) / (1.0f - drivetrain.idle_revs), 0.0f, 1.0f);
  return idle_volume + (max_volume - idle_volume) * t;
}

void Vehicle::press_indicator(IndicatorButton b) {
  // Read first, because press overwrites the state.
  Indicator before = indicators_.state();
  Indicator after = indicators_.press(b);
  indicator_pressed(b, before, after);
}

void Vehicle::indicator_pressed(IndicatorButton b, Indicator before, Indicator after) {
  if (on_indicator) on_indicator(b, before, after);
}

bool Vehicle::indicator_lit(bool left_side) const {
  return indicators_.lit(left_side, runtime().clock().time());
}

void Vehicle::on_shown() {
  if (auto* p = runtime().find_service<Physics>()) p->add_listener(*this);
  if (has_fifth_wheel) Hitches::of(runtime()).add(*this);
  registered_ = true;
}

void Vehicle::on_hidden() {
  if (!registered_) return;
  registered_ = false;
  if (auto* p = runtime().find_service<Physics>()) p->remove_listener(*this);
  if (auto* h = runtime().find_service<Hitches>()) h->remove(*this);
  // This also clears trailer_ and leaves the trailer free to couple again.
  if (trailer_) trailer_->lose_tractor();
  set_.clear();
  input_.release_all();  // fingers lifted while hidden never reach us
}

void Vehicle::on_update() {
  if (on_engine_sound) on_engine_sound(revs(), engine_volume());
}

DriveContext Vehicle::context(float dt) const {
  const Entity& e = entity();
  return {e.position(), e.forward(), e.right(), speed(), dt, trailer_ != nullptr};
}

float Vehicle::steer_limit(float v) const {
  v = std::abs(v);
  float limit = max_steer_degrees;
  // Cornering acceleration is v² · tan(steer) / wheelbase, solved here for the angle: wheelbase 4,
  // limit 3 and 10 m/s give atan(0.12), about 6.8 degrees. Near standstill the full lock applies,
  // which also avoids dividing by zero.
  if (v > 0.5f)
    limit = std::min(limit, glm::degrees(std::atan(wheelbase * max_lateral_accel / (v * v))));
  return limit;
}

void Vehicle::before_step(float dt) {
  Body* b = body();
  if (!b || !b->bullet()) return;
  if (!set_.ready_for(*b)) set_.build(runtime().service<Physics>(), *b, wheels, suspension);

  if (reads_input) read_devices();
  DriveContext ctx = context(dt);
  VehicleControls c;
  // A set source outranks the autopilot, and both outrank the player's input.
  if (source_)
    source_->fill(c, ctx);
  else if (autopilot_on_)
    autopilot_.fill(c, ctx);
  else
    c = input_.read(input_mode(), ctx);
  controls_ = c.clamped();

  Drivetrain::Output out = drivetrain.update(controls_, ctx.speed, b->mass(), dt, engine_on_);
  float target = controls_.steer * steer_limit(ctx.speed);
  float step = steer_speed * dt;
  // The min and max stop the wheels at the target: from 9.9 toward 10 with a step of 0.5 they land
  // on 10.
  steer_ = steer_ < target ? std::min(steer_ + step, target) : std::max(steer_ - step, target);
  // The return comes after the drivetrain and steering updates, so both keep following the
  // controls while the body is held.
  if (b->kinematic()) return;  // held: the wheels neither drive nor brake

  set_.set_steering(glm::radians(steer_));
  set_.set_drive(out.drive_force);
  // Driving and braking at once would fight: a pulled pedal wins over rolling drag.
  float brake = out.drive_force != 0.0f ? 0.0f : out.brake_decel;
  set_.set_brakes(brake, out.handbrake_decel, b->mass(), dt);
  set_.step(dt);
  // The handbrake holds the truck's own rear wheels; the trailer's follow the pedal.
  if (trailer_) trailer_->set_brake(brake);
}

void Vehicle::read_devices() {
  Input* in = runtime().find_service<Input>();
  if (!in) return;
  input_.keyboard.read(*in);
  // Tilt on a desktop: the mouse across the screen, once it has moved at all
  // (a mouse never touched sits in a corner, which is no tilt).
  glm::vec2 m = in->mouse_position();
  if (m != last_mouse_) mouse_moved_ = true;
  last_mouse_ = m;
  Canvas* canvas = runtime().find_service<Canvas>();
  // Maps the screen's width to -1 ... 1: x = 960 on a width of 1280 gives 0.5.
  if (mouse_moved_ && canvas && canvas->screen_size().x > 0)
    input_.tilt.set_pointer(m.x / canvas->screen_size().x * 2.0f - 1.0f);
}

void Vehicle::after_step(float) {
  if (Body* b = body(); b && set_.built()) set_.place_visuals(*b);
}

void Vehicle::body_leaving(Body& b) {
  // Other bodies leaving do not matter here; the trailer listens for its own and its tractor's.
  if (&b == body()) set_.clear();
}

}  // namespace engine
