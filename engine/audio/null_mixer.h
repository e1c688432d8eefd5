#pragma once
#include "engine/audio/mixer.h"

namespace engine {

// No device: positions follow the game's frames so headless runs and tests see
// sounds start, loop and end on time. Samples can still be pulled with
// VoiceTable::render to check what would be heard.
class NullMixer : public Mixer {
 public:
  static constexpr int kRate = 44100;
  std::string name() const override { return "null"; }
  int sample_rate() const override { return kRate; }
  void frame(VoiceTable& voices, double real_seconds) override;
  void set_paused(bool paused) override { paused_ = paused; }
  bool paused() const override { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace engine
