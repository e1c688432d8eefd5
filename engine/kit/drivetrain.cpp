#include "engine/kit/drivetrain.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Drivetrain::band_top(int g) const {
  return top_speed * static_cast<float>(g) / static_cast<float>(std::max(gears, 1));
}

void Drivetrain::rate(float power, float top, float mass) {
  // What reaches the road, per watt rated: the body's drag is heavy (it holds
  // the truck on the road), so the pull carries more than the tyres of a real
  // truck would. With it the weakest to the strongest rating reach their top.
  constexpr float kPullPerWatt = 2.0f;
  // Low down the pull is what the clutch and tyres take, the same share of it.
  constexpr float kLowPullSpeed = 34.0f;  // m/s
  top_speed = top;
  specific_power = kPullPerWatt * power / std::max(mass, 1.0f);
  acceleration = specific_power / kLowPullSpeed;
}

Drivetrain::Output Drivetrain::update(const VehicleControls& c, float speed, float mass, float dt,
                                      bool engine_on) {
  Output out;
  const float still = 0.5f;
  // Which way the driver wants to go.
  if (!reverse_ && std::abs(speed) < still && c.brake > 0.1f && c.throttle < 0.05f) {
    standstill_brake_ += dt;
    if (standstill_brake_ >= 0.35f) reverse_ = true;
  } else {
    standstill_brake_ = 0.0f;
  }
  if (reverse_ && c.throttle > 0.1f && speed > -still) reverse_ = false;

  // In reverse the pedals swap roles: brake backs up, throttle stops.
  float pull = reverse_ ? c.brake : c.throttle;
  float stop = reverse_ ? c.throttle : c.brake;
  // Rolling the wrong way for the chosen gear: the pull pedal brakes first.
  bool wrong_way = reverse_ ? speed > still : speed < -still;
  if (wrong_way) {
    stop = std::max(stop, pull);
    pull = 0.0f;
  }

  // Gear and revs, for the dashboard and the engine's sound.
  float v = std::abs(speed);
  if (!engine_on) {
    gear_ = 0;
  } else if (reverse_) {
    gear_ = -1;
  } else {
    if (gear_ < 1) gear_ = 1;
    if (gear_ < gears && v > band_top(gear_) * 0.92f) {
      ++gear_;
      shift_left_ = shift_time;
    } else if (gear_ > 1 && v < band_top(gear_ - 1) * 0.6f) {
      --gear_;
      shift_left_ = shift_time * 0.5f;
    }
  }
  float top = reverse_ ? reverse_speed : band_top(std::max(gear_, 1));
  float want_revs = 0.0f;
  if (engine_on) {
    float in_gear = std::clamp(v / std::max(top, 0.1f), 0.0f, 1.0f);
    // Pulling away the clutch slips and the engine rises before the truck does.
    want_revs = idle_revs + (1.0f - idle_revs) * std::max(in_gear, pull * 0.45f);
  }
  revs_ += (want_revs - revs_) * std::clamp(6.0f * dt, 0.0f, 1.0f);
  shift_left_ = std::max(0.0f, shift_left_ - dt);

  if (engine_on && pull > 0.0f && !c.handbrake) {
    float limit = reverse_ ? reverse_speed : top_speed;
    float a = std::min(acceleration, specific_power / std::max(v, 0.1f));
    // The governor fades the pull over the last few per cent below the limit.
    float governor = std::clamp((limit - v) / (0.02f * limit), 0.0f, 1.0f);
    float shifting = shift_left_ > 0.0f ? 0.35f : 1.0f;
    out.drive_force = pull * mass * a * governor * shifting * (reverse_ ? -1.0f : 1.0f);
  }
  out.brake_decel = stop * brake_decel;
  if (pull == 0.0f) out.brake_decel = std::max(out.brake_decel, rolling_decel);
  // Stopped with nothing pressed, the brakes hold it so it does not creep.
  if (v < 0.3f && pull == 0.0f) out.brake_decel = std::max(out.brake_decel, 2.0f);
  if (c.handbrake) out.handbrake_decel = handbrake_decel;
  return out;
}

}  // namespace engine
