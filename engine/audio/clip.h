#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sample_stream.h"

namespace engine {

// A named sound: float PCM frames, mono or stereo (interleaved), at its own
// sample rate. Immutable once made, so the mixer thread can read it freely.
// A streamed clip holds no samples: a mono stream makes them as it plays.
class Clip {
 public:
  Clip(std::string name, int sample_rate, int channels, std::vector<float> samples);
  Clip(std::string name, int sample_rate, std::shared_ptr<SampleStream> stream);

  const std::string& name() const { return name_; }
  int sample_rate() const { return sample_rate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  double length() const { return static_cast<double>(frames_) / sample_rate_; }
  // Empty for a streamed clip.
  const std::vector<float>& samples() const { return samples_; }
  SampleStream* stream() const { return stream_.get(); }
  // Sample of one channel; a mono clip answers for every channel. A streamed
  // clip makes the block on the spot when it is not ready.
  float at(size_t frame, int channel) const {
    if (stream_) return stream_->at(frame);
    return samples_[frame * static_cast<size_t>(channels_) +
                    static_cast<size_t>(channels_ == 1 ? 0 : channel)];
  }
  // What it holds now.
  size_t bytes() const {
    return samples_.size() * sizeof(float) + (stream_ ? stream_->bytes() : 0);
  }

 private:
  std::string name_;
  int sample_rate_;
  int channels_;
  size_t frames_;
  std::vector<float> samples_;
  std::shared_ptr<SampleStream> stream_;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace engine
