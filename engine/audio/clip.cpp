/*
 * Sets up the two kinds of clip, held samples or a stream, and throws on bad arguments, so a clip
 * that exists has a positive rate for length() to divide by.
 */
#include "engine/audio/clip.h"

#include <stdexcept>

namespace engine {

Clip::Clip(std::string name, int sample_rate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sample_rate_(sample_rate),
      channels_(channels),
      samples_(std::move(samples)) {
  // The message reads name_ because the parameter has already been moved from.
  if (sample_rate_ <= 0) throw std::invalid_argument("clip '" + name_ + "': bad sample rate");
  if (channels_ != 1 && channels_ != 2)
    throw std::invalid_argument("clip '" + name_ + "': only mono or stereo");
  // A trailing partial frame would be read past the end; drop it.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
  // Seven stereo samples were cut to six above, which makes three frames.
  frames_ = samples_.size() / static_cast<size_t>(channels_);
}

Clip::Clip(std::string name, int sample_rate, std::shared_ptr<SampleStream> stream)
    : name_(std::move(name)), sample_rate_(sample_rate), channels_(1), stream_(std::move(stream)) {
  if (sample_rate_ <= 0) throw std::invalid_argument("clip '" + name_ + "': bad sample rate");
  if (!stream_) throw std::invalid_argument("clip '" + name_ + "': no stream");
  frames_ = stream_->frames();
}

}  // namespace engine
