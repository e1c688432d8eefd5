#pragma once
#include <array>
#include <vector>

#include "engine/audio/sample_stream.h"
#include "engine/audio/synth/music_style.h"

namespace engine::synth {

// A background track made a block at a time as it plays, sounding as the
// track made whole would. Making it plays the track through twice without
// keeping it: once for the lead's echo as it rings over the loop point, once
// for each part's loudness; then each block is arranged, echoed and mixed when
// asked for.
class MusicStream : public SampleStream {
 public:
  static constexpr size_t kBlock = 32768;  // about a second and a half
  explicit MusicStream(const MusicStyle& style);

 protected:
  void make(size_t index, std::vector<float>& out) override;

 private:
  struct Echo {
    std::vector<float> ring;  // the last `delay` wet samples, oldest at head
    size_t head = 0;
  };
  // The parts of one block, the lead echoed.
  struct Block {
    std::array<std::vector<float>, 4> parts;  // lead, chords, bass, drums
  };
  Block arranged(size_t index, Echo& echo, bool lead_only) const;
  // Carries the echo from the loop's start on up to block `index`.
  void catch_up(size_t index);

  MusicStyle style_;
  float feedback_;
  bool echoes_;
  Echo start_;  // the echo as the loop comes round: the end of a first lap
  // The echo as it stands before every kCheckpoint-th block, so a jump (a
  // seek) carries it on from the one before instead of from the start.
  static constexpr size_t kCheckpoint = 8;
  std::vector<Echo> checkpoints_;
  Echo echo_;  // as it stands before block `next_`
  size_t next_ = 0;
  std::array<float, 4> gain_{};
  float level_ = 0;  // the limiter's drive
};

}  // namespace engine::synth
