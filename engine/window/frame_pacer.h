#pragma once
#include <chrono>

namespace engine {

// Keeps frames to a steady rate: each frame starts one interval after the
// last one did, sleeping the difference (most of it asleep, the last moment
// watching the clock, so the frame is neither late nor early).
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Seconds between frames; 0 leaves the pace to the display (vsync).
  void set_interval(double seconds) { interval_ = seconds > 0 ? seconds : 0; }
  double interval() const { return interval_; }

  // Starts a frame; returns the real seconds since the previous start (one
  // interval on the first frame and after a reset).
  double begin_frame();
  // Sleeps until the next frame is due.
  void wait() const;
  // The next frame counts from now: time spent paused is not game time.
  void reset() { started_ = false; }

 private:
  double interval_ = 0;
  bool started_ = false;
  Clock::time_point last_{};
};

}  // namespace engine
