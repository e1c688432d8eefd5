#pragma once
#include <cstdint>

namespace engine {

// Game time. The frame time is the real time, capped at 1/3 s, times the time
// scale; game time is its running sum, kept in double.
class Clock {
 public:
  static constexpr double kMaxFrame = 1.0 / 3.0;
  static constexpr double kFixedStep = 0.02;

  double time() const { return time_; }
  float dt() const { return static_cast<float>(dt_); }
  double dt_exact() const { return dt_; }
  float unscaled_dt() const { return static_cast<float>(unscaled_dt_); }
  double real_time() const { return real_time_; }
  uint64_t frame() const { return frame_; }
  float time_scale() const { return static_cast<float>(time_scale_); }
  void set_time_scale(double s) { time_scale_ = s < 0 ? 0 : s; }

  void advance(double real_dt) {
    if (real_dt < 0) real_dt = 0;
    unscaled_dt_ = real_dt > kMaxFrame ? kMaxFrame : real_dt;
    dt_ = unscaled_dt_ * time_scale_;
    time_ += dt_;
    real_time_ += real_dt;
    ++frame_;
  }

 private:
  double time_ = 0;
  double dt_ = 0;
  double unscaled_dt_ = 0;
  double real_time_ = 0;
  uint64_t frame_ = 0;
  double time_scale_ = 1.0;
};

}  // namespace engine
