#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/stream_feeder.h"

namespace engine {

class Log;
class VoiceTable;

// The sound card through SDL: its callback renders the voice table. Works with
// SDL_AUDIODRIVER=dummy, which pulls samples in real time without a card.
class SdlMixer : public Mixer {
 public:
  // Null (and a line in the log) when no audio device can be opened.
  static std::unique_ptr<SdlMixer> open(VoiceTable& voices, Log& log);
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  std::string name() const override { return "sdl " + driver_; }
  int sample_rate() const override { return rate_; }
  void frame(VoiceTable&, double) override {}  // the device moves the voices
  void set_paused(bool paused) override;
  bool paused() const override { return paused_; }

 private:
  SdlMixer(VoiceTable& voices) : voices_(voices) {}
  static void callback(void* self, Uint8* stream, int len);

  VoiceTable& voices_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  std::string driver_;
  bool paused_ = false;
  std::unique_ptr<StreamFeeder> feeder_;  // stopped after the device closes
};

}  // namespace engine
