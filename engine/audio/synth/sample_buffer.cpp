#include "engine/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

size_t SampleBuffer::reach(size_t start, size_t count) const {
  if (data_.empty() || frames_ == 0) return 0;
  const size_t end = start + count;
  size_t needed = 0;
  // The window as it lies on each lap of the loop the sound reaches.
  for (size_t lap = 0; lap * frames_ < end; ++lap) {
    if (lap > 0 && !wraps_) break;
    size_t a = lap * frames_ + first_, b = std::min(a + data_.size(), (lap + 1) * frames_);
    if (b <= start || a >= end) continue;
    needed = std::max(needed, std::min(b, end) - start);
  }
  return needed;
}

void SampleBuffer::normalize(float peak) {
  float top = 0.0f;
  for (float v : data_) top = std::max(top, std::fabs(v));
  if (top <= 0.0f) return;
  float k = peak / top;
  for (float& v : data_) v *= k;
}

}  // namespace engine::synth
