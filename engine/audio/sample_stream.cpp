/*
 * Makes a long sound in blocks on demand and keeps the latest few in a cache. block() runs make()
 * under make_mutex_ but takes cache_mutex_ just for lookups and inserts, so reading a ready block
 * does not wait for one being made.
 */
#include "engine/audio/sample_stream.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

SampleStream::SampleStream(size_t frames, size_t block_frames)
    : frames_(frames), block_frames_(block_frames) {
  if (frames_ == 0 || block_frames_ == 0) throw std::invalid_argument("sample stream: empty");
}

SampleStream::Block SampleStream::cached(size_t index) const {
  std::lock_guard lock(cache_mutex_);
  for (const auto& [i, b] : cache_)
    if (i == index) return b;
  return nullptr;
}

SampleStream::Block SampleStream::block(size_t index) {
  index %= blocks();
  if (Block b = cached(index)) return b;
  std::lock_guard make_lock(make_mutex_);
  if (Block b = cached(index)) return b;  // the feeder made it meanwhile
  // The last block may be short: 10 frames in blocks of 4 give 4, 4 and 2.
  auto out = std::make_shared<std::vector<float>>(
      std::min(block_frames_, frames_ - index * block_frames_), 0.0f);
  make(index, *out);
  Block b = std::move(out);
  Block dropped;  // freed outside the lock
  {
    std::lock_guard lock(cache_mutex_);
    if (cache_.size() >= kKept) {
      dropped = std::move(cache_.front().second);
      cache_.erase(cache_.begin());
    }
    cache_.emplace_back(index, b);
  }
  return b;
}

void SampleStream::prefetch(size_t frame, size_t ahead) {
  size_t first = (frame % frames_) / block_frames_;
  // At most three blocks, which leaves one of the four slots for an older one.
  for (size_t k = 0; k <= ahead && k < kKept - 1; ++k) block(first + k);
}

size_t SampleStream::bytes() const {
  std::lock_guard lock(cache_mutex_);
  size_t n = 0;
  for (const auto& [i, b] : cache_) n += b->size() * sizeof(float);
  return n;
}

}  // namespace engine
