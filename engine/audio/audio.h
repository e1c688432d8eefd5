#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip_library.h"
#include "engine/audio/mixer.h"
#include "engine/audio/voice_table.h"
#include "engine/runtime/system.h"

namespace engine {

class Log;
class Runtime;
class SoundSource;

// The sound service: the clip library (with the game's synthesized sounds),
// the master volume, the sound sources of the scene and the mixer they play
// through. Starts on the null mixer; the app opens the sound device when it has
// a window.
class Audio : public System {
 public:
  explicit Audio(std::unique_ptr<Mixer> mixer = nullptr);
  ~Audio() override;
  // Provides a new Audio to the runtime and adds it to the frame.
  static Audio& install(Runtime& runtime, std::unique_ptr<Mixer> mixer = nullptr);

  // 0 silences everything, 1 is full; out-of-range values are clamped.
  float master_volume() const { return master_; }
  void set_master_volume(float volume);

  ClipLibrary& clips() { return clips_; }
  ClipPtr clip(const std::string& name) { return clips_.get(name); }  // a fault when unknown

  Mixer& mixer() { return *mixer_; }
  // Null puts the null mixer back. Sounds that play carry on in the new one.
  void set_mixer(std::unique_ptr<Mixer> mixer);
  // Switches to the sound card; false (and the null mixer kept) when there is none.
  bool open_device(Log& log);
  // The app went to the background: the device stops pulling sound.
  void set_paused(bool paused);
  bool paused() const { return mixer_->paused(); }

  VoiceTable& voices() { return voices_; }
  const std::vector<SoundSource*>& sources() const { return sources_; }
  std::vector<PlayingSound> playing() const { return voices_.playing(); }
  // Some source plays this clip (paused ones do not count).
  bool is_playing(const std::string& clip_name) const;

  void frame_end(Runtime& runtime) override;

 private:
  friend class SoundSource;
  void add_source(SoundSource* s);
  void remove_source(SoundSource* s);

  ClipLibrary clips_;
  VoiceTable voices_;  // before the mixer: a device thread reads it until the mixer goes
  std::unique_ptr<Mixer> mixer_;
  std::vector<SoundSource*> sources_;
  float master_ = 1.0f;
};

}  // namespace engine
