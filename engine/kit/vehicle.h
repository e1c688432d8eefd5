#pragma once
#include <functional>
#include <vector>

#include "engine/kit/autopilot.h"
#include "engine/kit/driver_input.h"
#include "engine/kit/drivetrain.h"
#include "engine/kit/indicator.h"
#include "engine/kit/turn_indicators.h"
#include "engine/kit/wheel.h"
#include "engine/kit/wheel_set.h"
#include "engine/physics/step_listener.h"
#include "engine/runtime/behaviour.h"

namespace engine {

class Body;
class Trailer;

// The vehicle controller of a truck (or any wheeled vehicle): sits beside a
// Body on the vehicle's entity, reads its controls each fixed step (from the
// driver's inputs, the autopilot, or a source set from outside), and turns
// them into steering, drive and brakes on its wheels. A kinematic body is
// held where it stands whatever the controls say.
class Vehicle : public Behaviour, public StepListener {
 public:
  // Layout; set before the vehicle is first shown.
  std::vector<Wheel> wheels;
  WheelSet::Tuning suspension;
  Drivetrain drivetrain;
  bool has_fifth_wheel = false;
  glm::vec3 fifth_wheel{0.0f};  // the coupling point on the truck, in its space

  // Steering: full lock at low speed, less as the speed grows so the truck
  // never asks its tyres for more than about half a g.
  float max_steer_degrees = 35.0f;
  float max_lateral_accel = 5.0f;  // m/s2
  float wheelbase = 4.5f;          // metres, for the speed-sensitive lock
  float steer_speed = 90.0f;       // degrees per second the front wheels turn

  // The player's truck listens to the keyboard (and, for tilt on a desktop,
  // the mouse) of the runtime's input; others leave it alone.
  bool reads_input = true;

  // The engine's hum: its volume runs from idle to maximum with the revs.
  float max_volume = 1.0f;
  float idle_volume = 0.3f;
  // Called every frame with the revs (0 ... 1) and the volume the hum should have.
  std::function<void(float revs, float volume)> on_engine_sound;
  // Called when a dashboard indicator button is pressed (after the default
  // behaviour of indicator_pressed, unless a subclass replaces it).
  std::function<void(IndicatorButton, Indicator before, Indicator after)> on_indicator;

  // Engine.
  bool engine_on() const { return engine_on_; }
  void start_engine() { engine_on_ = true; }
  void stop_engine() { engine_on_ = false; }

  // Who drives. The driver's inputs read the runtime's input mode; the
  // autopilot takes over while engaged; an outside source over both.
  DriverInput& input() { return input_; }
  InputMode input_mode() const;
  void set_input_mode(InputMode m);  // a global setting: every vehicle of the runtime
  Autopilot& autopilot() { return autopilot_; }
  void engage_autopilot(bool on) { autopilot_on_ = on; }
  bool autopilot_engaged() const { return autopilot_on_; }
  void set_source(ControlSource* s) { source_ = s; }
  const VehicleControls& controls() const { return controls_; }

  // Reading it back.
  float speed() const;  // m/s along its nose, negative backing up
  float speed_kmh() const { return speed() * 3.6f; }
  float revs() const { return drivetrain.revs(); }
  int gear() const { return drivetrain.gear(); }
  float engine_volume() const;
  float steer_degrees() const { return steer_; }
  const WheelSet& wheel_set() const { return set_; }
  Body* body() const;
  glm::vec3 fifth_wheel_world() const { return entity().to_world(fifth_wheel); }
  Trailer* trailer() const { return trailer_; }

  // Turn indicators and their dashboard buttons.
  Indicator indicator() const { return indicators_.state(); }
  void set_indicator(Indicator s) { indicators_.set(s); }
  void press_indicator(IndicatorButton b);
  bool indicator_lit(bool left_side) const;

  void on_shown() override;
  void on_hidden() override;
  void on_update() override;
  void before_step(float dt) override;
  void after_step(float dt) override;
  void body_leaving(Body& b) override;

 protected:
  // The game extends what a dashboard indicator button does here.
  virtual void indicator_pressed(IndicatorButton b, Indicator before, Indicator after);

 private:
  friend class Trailer;
  DriveContext context(float dt) const;
  void read_devices();
  float steer_limit(float speed) const;

  DriverInput input_;
  Autopilot autopilot_;
  ControlSource* source_ = nullptr;
  bool autopilot_on_ = false;
  bool engine_on_ = true;
  VehicleControls controls_;
  TurnIndicators indicators_;
  WheelSet set_;
  float steer_ = 0.0f;  // degrees the front wheels are turned now
  Trailer* trailer_ = nullptr;
  bool registered_ = false;
  glm::vec2 last_mouse_{0.0f};
  bool mouse_moved_ = false;
};

}  // namespace engine
