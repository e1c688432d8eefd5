#pragma once
#include <string>

namespace engine {

class VoiceTable;

// Where the voices end up. A real device pulls samples on its own thread and so
// moves the voices on itself; a mixer without a device moves them with the
// game's frames instead.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual std::string name() const = 0;
  virtual int sample_rate() const = 0;
  // Called once a frame with the frame's real time.
  virtual void frame(VoiceTable& voices, double real_seconds) = 0;
  // The app went to the background (true) or came back.
  virtual void set_paused(bool paused) = 0;
  virtual bool paused() const = 0;
};

}  // namespace engine
