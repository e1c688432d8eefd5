#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// A mono sound made a block at a time as it plays instead of held whole: a
// long track costs a few blocks of memory. Blocks are kept in a small cache;
// the mixer reads them and a feeder makes the next ones ahead of it. A block
// that is not ready when read is made on the spot.
class SampleStream {
 public:
  using Block = std::shared_ptr<const std::vector<float>>;

  SampleStream(size_t frames, size_t block_frames);
  virtual ~SampleStream() = default;
  SampleStream(const SampleStream&) = delete;
  SampleStream& operator=(const SampleStream&) = delete;

  size_t frames() const { return frames_; }
  size_t block_frames() const { return block_frames_; }
  size_t blocks() const { return (frames_ + block_frames_ - 1) / block_frames_; }
  // The block holding frames [index * block_frames, ...).
  Block block(size_t index);
  float at(size_t frame) { return (*block(frame / block_frames_))[frame % block_frames_]; }
  // Makes the block holding `frame` and the `ahead` after it (round the loop).
  void prefetch(size_t frame, size_t ahead);
  // Bytes the cache holds now.
  size_t bytes() const;

 protected:
  // Fills `out` (already sized to the block) with block `index`. Called with
  // one block at a time, mostly in order; a stream that carries state from
  // block to block handles a jump itself.
  virtual void make(size_t index, std::vector<float>& out) = 0;

 private:
  Block cached(size_t index) const;

  static constexpr size_t kKept = 4;  // the one playing, the one before, two ahead
  size_t frames_, block_frames_;
  std::mutex make_mutex_;  // one block made at a time
  mutable std::mutex cache_mutex_;
  std::vector<std::pair<size_t, Block>> cache_;  // oldest first
};

}  // namespace engine
