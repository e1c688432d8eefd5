#pragma once
#include "engine/kit/vehicle_controls.h"

namespace engine {

// Engine, smooth automatic gearbox and brakes of a heavy truck, as forces:
// it pulls hard at walking pace, less as the speed grows, and a governor holds
// the top speed. Brake held at a standstill shifts into reverse; throttle
// there shifts back into drive. The handbrake takes the drive off (the
// clutch is out while it is held).
class Drivetrain {
 public:
  float top_speed = 25.3f;       // m/s the governor cuts the pull at; it holds about 90 km/h
  float reverse_speed = 4.0f;    // m/s
  float acceleration = 2.4f;     // m/s2 of pull at low speed, per kilogram of the truck
  float specific_power = 60.0f;  // W per kg of the truck: what is left for pulling at speed
  float brake_decel = 7.0f;      // m/s2 at full brake
  // m/s2 asked of the rear wheels: more than their tyres hold, so they lock and slide.
  float handbrake_decel = 14.0f;
  float rolling_decel = 0.12f;  // m/s2 of rolling resistance and engine braking off throttle
  int gears = 8;
  float shift_time = 0.3f;  // s of reduced pull while a gear changes
  float idle_revs = 0.2f;

  struct Output {
    float drive_force = 0.0f;  // newtons along the truck's forward axis
    float brake_decel = 0.0f;  // m/s2 asked of the service brakes
    float handbrake_decel = 0.0f;
  };

  // Sets the pull and the governor from a rated power (W), a top speed (m/s)
  // and the vehicle's mass (kg): more power per kilogram pulls away harder
  // and holds its pull higher up, and every rating reaches its top speed
  // against the body's drag.
  void rate(float power, float top, float mass);

  // speed: m/s along forward; mass: the truck's own, kg.
  Output update(const VehicleControls& c, float speed, float mass, float dt, bool engine_on);

  float revs() const { return revs_; }  // 0 off ... idle ... 1 at the top of a gear
  int gear() const { return gear_; }    // -1 reverse, 0 engine off, 1 ... gears
  bool reversing() const { return reverse_; }

 private:
  float band_top(int g) const;

  float revs_ = 0.0f;
  int gear_ = 1;
  bool reverse_ = false;
  float shift_left_ = 0.0f;
  float standstill_brake_ = 0.0f;  // s the brake has been held at a standstill
};

}  // namespace engine
