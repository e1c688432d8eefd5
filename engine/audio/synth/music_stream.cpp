#include "engine/audio/synth/music_stream.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/music_composer.h"

namespace engine::synth {

MusicStream::MusicStream(const MusicStyle& style)
    : SampleStream(MusicComposer::frames(style), kBlock),
      style_(style),
      feedback_(static_cast<float>(style.echo)) {
  const size_t delay = MusicComposer::echo_delay(style);
  echoes_ = feedback_ > 0 && delay > 0 && delay < frames();
  if (echoes_) start_.ring.assign(delay, 0.0f);

  // First lap: only the lead, for the echo it carries over the loop point.
  if (echoes_) {
    Echo lap = start_;
    for (size_t b = 0; b < blocks(); ++b) arranged(b, lap, true);
    std::rotate(lap.ring.begin(), lap.ring.begin() + static_cast<std::ptrdiff_t>(lap.head),
                lap.ring.end());
    lap.head = 0;
    start_ = std::move(lap);
  }

  // Second lap: every part's loudness, and how the parts go together, so the
  // mix's loudness is known without making the mix.
  Echo lap = start_;
  std::array<std::array<double, 4>, 4> dot{};
  std::array<double, 4> squares{};
  for (size_t b = 0; b < blocks(); ++b) {
    if (b % kCheckpoint == 0) checkpoints_.push_back(lap);
    Block block = arranged(b, lap, false);
    const size_t n = block.parts[0].size();
    for (size_t i = 0; i < n; ++i)
      for (size_t p = 0; p < 4; ++p) {
        const double v = block.parts[p][i];
        squares[p] += v * block.parts[p][i];
        for (size_t q = p + 1; q < 4; ++q) dot[p][q] += v * block.parts[q][i];
      }
  }
  const double count = static_cast<double>(std::max<size_t>(1, frames()));
  const std::array<double, 4> targets = {style.lead_gain, style.chord_gain, style.bass_gain,
                                         style.drum_gain};
  for (size_t p = 0; p < 4; ++p) {
    float r = static_cast<float>(std::sqrt(squares[p] / count));
    gain_[p] = r > 0 ? static_cast<float>(targets[p]) / r : 0.0f;
  }
  double mix = 0;
  for (size_t p = 0; p < 4; ++p) {
    mix += static_cast<double>(gain_[p]) * gain_[p] * squares[p];
    for (size_t q = p + 1; q < 4; ++q) mix += 2.0 * gain_[p] * gain_[q] * dot[p][q];
  }
  float level = static_cast<float>(std::sqrt(std::max(0.0, mix) / count));
  level_ = level > 0 ? 0.2f / level : 0.0f;
  echo_ = start_;
}

MusicStream::Block MusicStream::arranged(size_t index, Echo& echo, bool lead_only) const {
  const size_t first = index * kBlock, count = std::min(kBlock, frames() - first);
  MusicComposer::Parts parts(frames(), first, count, lead_only);
  MusicComposer::arrange(style_, parts);
  Block out;
  auto& lead = parts.lead.data();
  if (echoes_) {
    // The same dotted-eighth echo as the whole track's: wet = dry + feedback *
    // wet one delay back; heard as 0.7 dry and 0.3 wet.
    auto& ring = echo.ring;
    for (float& v : lead) {
      const float dry = v, wet = dry + feedback_ * ring[echo.head];
      ring[echo.head] = wet;
      echo.head = echo.head + 1 == ring.size() ? 0 : echo.head + 1;
      v = 0.7f * dry + 0.3f * wet;
    }
  }
  out.parts[0] = std::move(lead);
  if (!lead_only) {
    out.parts[1] = std::move(parts.chords.data());
    out.parts[2] = std::move(parts.bass.data());
    out.parts[3] = std::move(parts.drums.data());
  }
  return out;
}

void MusicStream::catch_up(size_t index) {
  if (index == next_) return;
  // A jump (a seek): the echo is carried on, the lead alone, from the
  // checkpoint before the asked-for block.
  const size_t from = index / kCheckpoint * kCheckpoint;
  echo_ = checkpoints_[from / kCheckpoint];
  for (size_t b = from; b < index; ++b) arranged(b, echo_, true);
  next_ = index;
}

void MusicStream::make(size_t index, std::vector<float>& out) {
  catch_up(index);
  Block block = arranged(index, echo_, false);
  next_ = index + 1;
  if (next_ == blocks()) {
    // Round the loop the track sounds as it did the first time.
    next_ = 0;
    echo_ = start_;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    float mix = 0;
    for (size_t p = 0; p < 4; ++p)
      if (gain_[p] > 0) mix += block.parts[p][i] * gain_[p];
    out[i] = std::tanh(mix * level_);
  }
}

}  // namespace engine::synth
