/*
 * Scales samples by peak over the largest absolute value, leaving silence untouched to avoid
 * dividing by zero.
 */
#include "engine/audio/synth/sample_buffer.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

void SampleBuffer::normalize(float peak) {
  float top = 0.0f;
  for (float v : data_) top = std::max(top, std::fabs(v));
  if (top <= 0.0f) return;
  float k = peak / top;
  for (float& v : data_) v *= k;
}

}  // namespace engine::synth
