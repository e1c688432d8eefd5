#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/voice.h"
#include "engine/runtime/component.h"

namespace engine {

class Audio;

// A sound source on an entity: one clip it plays (and may loop), plus any
// number of one-shots laid over it. Everything it plays stops when its entity
// is hidden or destroyed.
class SoundSource : public Component {
 public:
  SoundSource() = default;
  explicit SoundSource(ClipPtr clip) : clip_(std::move(clip)) {}

  const ClipPtr& clip() const { return clip_; }
  // A different clip stops the one that plays; call play() to start it.
  void set_clip(ClipPtr clip);
  // From the clip library; a fault when unknown. A clip the library's worker
  // is still making is not waited for: the source takes it (and starts it, if
  // play() was called meanwhile) at the end of the frame it is made.
  void set_clip(const std::string& name);
  // The clip it waits for ("" when none).
  const std::string& clip_to_come() const { return to_come_; }

  // Starts the clip from its beginning (again, if it was playing).
  void play();
  // Plays `clip` once over whatever plays, at this source's settings times `scale`.
  void play_once(ClipPtr clip, float scale = 1.0f);
  void play_once(const std::string& name, float scale = 1.0f);
  // Stops the clip and every one-shot.
  void stop();
  void pause();
  void resume();
  // The clip plays (one-shots do not count; see one_shots_playing()).
  bool is_playing() const;
  bool is_paused() const { return paused_ && is_playing_or_paused(); }
  int one_shots_playing() const;
  // Seconds into the clip; 0 when it does not play.
  double time() const;
  void set_time(double seconds);

  float volume() const { return settings_.volume; }
  void set_volume(float v);  // 0 … 1
  bool muted() const { return settings_.muted; }
  void set_muted(bool m);
  float pitch() const { return settings_.pitch; }
  void set_pitch(float p);  // 1 is the clip's own speed; kept within 0 … 4
  bool loop() const { return settings_.loop; }
  void set_loop(bool l);
  // Starts the clip each time the entity is shown (a scene's music, say).
  bool play_when_shown = false;

  // Mixer groups: a source that follows a lead plays at its own volume times
  // the lead's, so a scene's music or effects slider, which sets its lead,
  // reaches every source of that group. Null: a source of its own (or a lead).
  void set_group(SoundSource* lead);
  SoundSource* group() const { return lead_; }

  void on_created() override;
  void on_shown() override;
  void on_hidden() override { stop(); }
  void on_destroyed() override;
  std::string describe() const override;

 private:
  friend class Audio;
  struct OneShot {
    uint32_t id;
    float scale;
  };
  Audio* audio() const;
  Audio& audio_checked() const;
  bool is_playing_or_paused() const;
  void push_settings();
  // What the mixer is told: the settings, the volume scaled by the group's lead.
  VoiceSettings heard() const;
  void prune_one_shots() const;
  // Audio::frame_end: takes the clip it waits for once it is made.
  void take_clip_made();

  ClipPtr clip_;
  std::string to_come_;
  bool play_when_made_ = false;
  VoiceSettings settings_;
  bool paused_ = false;
  uint32_t voice_ = 0;
  mutable std::vector<OneShot> one_shots_;
  SoundSource* lead_ = nullptr;
};

}  // namespace engine
