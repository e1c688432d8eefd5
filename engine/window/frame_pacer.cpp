/*
 * Measures the time between frame starts and holds a thread until the next start is due;
 * begin_frame records the moment that wait counts from, so it has to run first.
 */
#include "engine/window/frame_pacer.h"

#include <thread>

namespace engine {

double FramePacer::begin_frame() {
  Clock::time_point now = Clock::now();
  double dt = started_ ? std::chrono::duration<double>(now - last_).count()
                       : (interval_ > 0 ? interval_ : 1.0 / 60.0);
  started_ = true;
  last_ = now;
  return dt;
}

void FramePacer::wait() const {
  if (interval_ <= 0 || !started_) return;
  auto due =
      last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval_));
  // With a 16.7 ms interval the sleep ends 15.2 ms after the frame's start, and yielding covers
  // the last 1.5 ms.
  constexpr auto kSpin = std::chrono::microseconds(1500);
  auto now = Clock::now();
  if (due - now > kSpin) std::this_thread::sleep_until(due - kSpin);
  while (Clock::now() < due) std::this_thread::yield();
}

}  // namespace engine
