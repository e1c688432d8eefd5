#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

// The voices that are sounding, shared by the game thread (which starts,
// changes and stops them) and a mixer (which renders them and moves them on,
// maybe from the audio device's thread). Every access takes the lock.
class VoiceTable {
 public:
  uint32_t start(ClipPtr clip, const VoiceSettings& settings, bool one_shot, std::string owner);
  void stop(uint32_t id);
  void update(uint32_t id, const VoiceSettings& settings);
  bool playing(uint32_t id) const;  // started, not finished, not stopped
  double time(uint32_t id) const;   // seconds into its clip; 0 when gone
  void seek(uint32_t id, double seconds);
  std::vector<PlayingSound> playing() const;
  size_t size() const;
  // The streamed clips that play and the frame each has reached, for the
  // feeder that makes their next blocks ahead of the mixer.
  std::vector<std::pair<ClipPtr, size_t>> streamed() const;

  void set_master_volume(float v);
  float master_volume() const;

  // Mixes every voice into interleaved stereo at `rate` and moves them on.
  // out is overwritten; frames of out = frames.
  void render(float* out, int frames, int rate);
  // Moves the voices on by `seconds` without making samples.
  void advance(double seconds);
  // Drops finished voices (game thread only, so clips are freed there).
  void reap();

 private:
  Voice* find(uint32_t id);
  const Voice* find(uint32_t id) const;
  static void step(Voice& v, double frames);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  uint32_t next_id_ = 1;
  float master_ = 1.0f;
};

}  // namespace engine
