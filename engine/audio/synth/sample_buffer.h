#pragma once
#include <cstddef>
#include <vector>

namespace engine::synth {

// A mono buffer that sounds are written into. A looping buffer wraps writes
// past its end round to the start, so notes that ring over the loop point
// carry on seamlessly when the loop comes round.
//
// A buffer can hold a window of a longer sound: it keeps only the frames from
// `first` for `count`, and writes elsewhere are dropped. Music is made this way
// a block at a time, so a whole track never has to be held.
class SampleBuffer {
 public:
  SampleBuffer(int rate, size_t frames, bool wraps)
      : rate_(rate), wraps_(wraps), frames_(frames), data_(frames, 0.0f) {}
  SampleBuffer(int rate, size_t frames, bool wraps, size_t first, size_t count)
      : rate_(rate), wraps_(wraps), frames_(frames), first_(first), data_(count, 0.0f) {}

  int rate() const { return rate_; }
  // Frames of the whole sound (the window may hold fewer).
  size_t size() const { return frames_; }
  double seconds() const { return static_cast<double>(frames_) / rate_; }
  size_t frame_at(double seconds) const { return static_cast<size_t>(seconds * rate_ + 0.5); }
  size_t first() const { return first_; }
  void add(size_t frame, float v) {
    if (frame >= frames_) {
      if (!wraps_ || frames_ == 0) return;
      frame %= frames_;
    }
    if (frame < first_ || frame - first_ >= data_.size()) return;
    data_[frame - first_] += v;
  }
  // How many leading frames of a sound written from `start` for `count` frames
  // must be made for every one that lands in the window: a voice stops there,
  // and makes nothing when it would land nowhere.
  size_t reach(size_t start, size_t count) const;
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
  size_t frames_;
  size_t first_ = 0;
  std::vector<float> data_;
};

}  // namespace engine::synth
