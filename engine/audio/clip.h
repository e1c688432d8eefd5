#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named sound: float PCM frames, mono or stereo (interleaved), at its own
// sample rate. Immutable once made, so the mixer thread can read it freely.
class Clip {
 public:
  Clip(std::string name, int sample_rate, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / sample_rate_; }
  const std::vector<float>& samples() const { return samples_; }
  // Sample of one channel; a mono clip answers for every channel.
  float at(size_t frame, int channel) const {
    return samples_[frame * static_cast<size_t>(channels_) +
                    static_cast<size_t>(channels_ == 1 ? 0 : channel)];
  }
  size_t bytes() const { return samples_.size() * sizeof(float); }

 private:
  std::string name_;
  int sample_rate_;
  int channels_;
  size_t frames_;
  std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace engine
