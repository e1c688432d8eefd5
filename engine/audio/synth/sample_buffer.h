#pragma once
#include <cstddef>
#include <vector>

namespace engine::synth {

// A mono buffer that sounds are written into. A looping buffer wraps writes
// past its end round to the start, so notes that ring over the loop point
// carry on seamlessly when the loop comes round.
class SampleBuffer {
 public:
  SampleBuffer(int rate, size_t frames, bool wraps)
      : rate_(rate), wraps_(wraps), data_(frames, 0.0f) {}

  int rate() const { return rate_; }
  size_t size() const { return data_.size(); }
  double seconds() const { return static_cast<double>(data_.size()) / rate_; }
  size_t frame_at(double seconds) const { return static_cast<size_t>(seconds * rate_ + 0.5); }
  void add(size_t frame, float v) {
    if (frame >= data_.size()) {
      if (!wraps_ || data_.empty()) return;
      frame %= data_.size();
    }
    data_[frame] += v;
  }
  float& operator[](size_t i) { return data_[i]; }
  std::vector<float>& data() { return data_; }
  // Adds another buffer of the same size, times gain.
  void mix(const SampleBuffer& other, float gain) {
    for (size_t i = 0; i < data_.size() && i < other.data_.size(); ++i)
      data_[i] += other.data_[i] * gain;
  }
  // Scales so the loudest sample is `peak`.
  void normalize(float peak);

 private:
  int rate_;
  bool wraps_;
  std::vector<float> data_;
};

}  // namespace engine::synth
